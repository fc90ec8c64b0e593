#include "addressbook/printing/WindowPrintRecords.h"

#include <QComboBox>
#include <QListWidget>

#include <algorithm>

#include "addressbook/window/AddressBook.h"
#include "addressbook/window/FileListBox.h"
#include "store/RecordName.h"

namespace addressbook::printing {

WindowPrintRecords::WindowPrintRecords(window::AddressBook& window) : window_(window) {}

window::PrintSelection WindowPrintRecords::printSelection() const {
    return window_.printSelection();
}

store::Record WindowPrintRecords::shownRecord() const { return window_.editing().recordOnScreen(); }

void WindowPrintRecords::refreshRecordList() { window_.recordList().RefreshRecordCount(); }

int WindowPrintRecords::checkedRecordCount() {
    refreshRecordList();
    const QStringList entries = window_.form().FileG->entries();
    return int(std::count_if(entries.begin(), entries.end(), store::IsCheckedFileName));
}

QString WindowPrintRecords::groupName() const { return window_.form().ComboG->currentText(); }

void WindowPrintRecords::forEachCheckedRecord(
    PrintList list, const std::function<void(const store::Record&)>& print) {
    window::Form1& form = window_.form();
    window::VisibleList& visible = window_.visibleList();
    QAbstractItemView* walked = &visible.widget();
    if (list == PrintList::RecordList) walked = form.FileG;
    if (list == PrintList::SortedList) walked = form.ListNarabi;
    const window::RecordEditing& editing = window_.editing();
    visible.walk(*walked, store::IsCheckedFileName,
                 [&](int, const QString&) { print(editing.recordOnScreen()); });
}

}  // namespace addressbook::printing
