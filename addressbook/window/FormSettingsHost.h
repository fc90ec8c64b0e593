#pragma once

#include "addressbook/printing/SettingsHost.h"

namespace addressbook::window {

class Form1;
struct AppContext;

// The main form's side of the settings file: the data field names, the honorific titles, the
// sort state and the measuring label, read from and applied to the form's controls.
class FormSettingsHost : public printing::SettingsHost {
  public:
    FormSettingsHost(Form1& form, const AppContext& context);

    QString windowCaption() const override;
    QStringList dataFieldNames() const override;
    void setDataFieldName(int index, const QString& name) override;
    QStringList honorificTitles() const override;
    void setHonorificTitles(const QStringList& titles) override;
    // The sort panel's option and key come with the sorted list; until then the sort kind of
    // the settings file is kept as read, so that it is written back unchanged, and no sorted
    // list is ever shown.
    int sortKind() const override { return sortKind_; }
    void selectSortKind(int index) override { sortKind_ = index; }
    std::optional<int> shownSortKey() const override { return std::nullopt; }
    void selectSortKey(int) override {}
    void selectRecordListEntry(int index) override;
    void SortRecords() override {}
    bool startedWithArgument() const override;
    void setPrintingFontName(const QString& family) override;

  private:
    Form1& form_;
    const AppContext& context_;
    int sortKind_ = 0;
};

}  // namespace addressbook::window
