#pragma once

#include "addressbook/printing/PrintRecordSource.h"

namespace addressbook::window {
class AddressBook;
}

namespace addressbook::printing {

// The print jobs' records taken from the main window: the print selection held by the form,
// the record in the edit fields, the record list and the sorted list walked by selecting their
// checked entries, and the current group's name.
class WindowPrintRecords : public PrintRecordSource {
  public:
    explicit WindowPrintRecords(window::AddressBook& window);

    window::PrintSelection printSelection() const override;
    store::Record shownRecord() const override;
    void refreshRecordList() override;
    int checkedRecordCount() override;
    QString groupName() const override;
    void forEachCheckedRecord(PrintList list,
                              const std::function<void(const store::Record&)>& print) override;

  private:
    window::AddressBook& window_;
};

}  // namespace addressbook::printing
