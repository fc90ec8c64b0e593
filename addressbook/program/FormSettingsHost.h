#pragma once

#include "addressbook/printing/SettingsHost.h"

namespace addressbook::window {
class Form1;
class VisibleList;
struct AppContext;
}  // namespace addressbook::window

namespace addressbook::finding {
class RecordSorter;
}

namespace addressbook {

// The main form's side of the settings file: the data field names, the honorific titles, the
// sort state and the measuring label, read from and applied to the form's controls.
class FormSettingsHost : public printing::SettingsHost {
  public:
    FormSettingsHost(window::Form1& form, const window::AppContext& context,
                     window::VisibleList& visibleList, finding::RecordSorter& sorter);

    QString windowCaption() const override;
    QStringList dataFieldNames() const override;
    void setDataFieldName(int index, const QString& name) override;
    QStringList honorificTitles() const override;
    void setHonorificTitles(const QStringList& titles) override;
    int sortKind() const override;
    void selectSortKind(int index) override;
    std::optional<int> shownSortKey() const override;
    void selectSortKey(int index) override;
    void selectRecordListEntry(int index) override;
    void SortRecords() override;
    void whenRecordListRead(std::function<void()> restore) override;
    bool startedWithArgument() const override;
    void setPrintingFontName(const QString& family) override;
    QString printingFontName() const override;

  private:
    window::Form1& form_;
    const window::AppContext& context_;
    window::VisibleList& visibleList_;
    finding::RecordSorter& sorter_;
    bool sortRestorePending_ = false;
};

}  // namespace addressbook
