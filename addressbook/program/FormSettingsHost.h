#pragma once

#include "addressbook/printing/SettingsHost.h"

namespace addressbook::window {
class Form1;
class VisibleList;
struct AppContext;
}  // namespace addressbook::window

namespace addressbook {

// The main form's side of the settings file: the data field names, the honorific titles, the
// sort state and the measuring label, read from and applied to the form's controls.
class FormSettingsHost : public printing::SettingsHost {
  public:
    FormSettingsHost(window::Form1& form, const window::AppContext& context,
                     window::VisibleList& visibleList);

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
    void SortRecords() override;
    bool startedWithArgument() const override;
    void setPrintingFontName(const QString& family) override;
    QString printingFontName() const override;

  private:
    window::Form1& form_;
    const window::AppContext& context_;
    window::VisibleList& visibleList_;
    int sortKind_ = 0;
};

}  // namespace addressbook
