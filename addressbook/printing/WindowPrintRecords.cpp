/*
 * Answers the print jobs' requests for records by passing them on to the parts of the main window,
 * keeping no copy of its own. Records are read from the edit fields, so what a job receives is
 * what the window shows at that moment.
 */
#include "addressbook/printing/WindowPrintRecords.h"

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
    // Refreshing comes first so that the entries counted below are those of the refreshed box.
    refreshRecordList();
    const QStringList entries = window_.lists().recordListBox().entries();
    return int(std::count_if(entries.begin(), entries.end(), store::IsCheckedFileName));
}

QString WindowPrintRecords::groupName() const {
    const window::GroupBox& groups = window_.groupBox();
    return groups.groupName(groups.currentGroup());
}

void WindowPrintRecords::forEachCheckedRecord(
    PrintList list, const std::function<void(const store::Record&)>& print) {
    const window::RecordLists& lists = window_.lists();
    window::VisibleList& visible = window_.visibleList();
    // The visible list is the default; only the two named values below replace it.
    QAbstractItemView* walked = &visible.widget();
    if (list == PrintList::RecordList) walked = &lists.recordListBox();
    if (list == PrintList::SortedList) walked = &lists.sortedListBox();
    const window::RecordEditing& editing = window_.editing();
    // The callback ignores the index and entry it is given and reads the edit fields, so it relies
    // on the walk having opened the entry first.
    visible.walk(*walked, store::IsCheckedFileName,
                 [&](int, const QString&) { print(editing.recordOnScreen()); });
}

}  // namespace addressbook::printing
