/*
 * Offers the record list and the sorted list as one list, whichever is shown. Nearly all access
 * goes through widget(), which decides anew at each call, so results follow a sort being shown or
 * hidden. Selections are made on the view's selection model, and walks repeat them over a copy of
 * the names. Sorting is handed to the wired sorter and does nothing while there is none.
 */
#include "addressbook/window/VisibleList.h"

#include <QAbstractItemView>
#include <QListWidget>
#include <QSignalBlocker>

#include "addressbook/window/BusyPointer.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/RecordLists.h"
#include "addressbook/window/RecordSorting.h"
#include "store/RecordName.h"

namespace addressbook::window {

namespace {

QStringList EntriesOf(const QAbstractItemView& list) {
    if (const auto* records = qobject_cast<const FileListBox*>(&list)) return records->entries();
    const QAbstractItemModel& model = *list.model();
    QStringList names;
    names.reserve(model.rowCount());
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.index(row, 0).data().toString());
    return names;
}

// Makes entry `index` the current and only selected one; an index outside the list leaves none.
void SetCurrentRow(QAbstractItemView& list, int index) {
    list.selectionModel()->setCurrentIndex(list.model()->index(index, 0),
                                           QItemSelectionModel::ClearAndSelect);
}

void SelectAfresh(QAbstractItemView& list, int index) {
    {
        // Only the list's own signals are blocked, so its listeners do not hear of the cleared
        // selection. The blocker must be gone before the second call, which then counts as a
        // change even for the row selected before.
        const QSignalBlocker quiet(list);
        SetCurrentRow(list, -1);
    }
    SetCurrentRow(list, index);
}

}  // namespace

VisibleList::VisibleList(RecordLists& lists, QWidget& window) : lists_(lists), window_(window) {}

// isHidden tells whether the list itself was hidden, so the answer does not depend on the window
// being on screen.
bool VisibleList::sortedListShown() const { return !lists_.sortedListBox().isHidden(); }

QAbstractItemView& VisibleList::widget() const {
    if (sortedListShown()) return lists_.sortedListBox();
    // The model is read directly below: a folder still read in the background is waited for.
    FileListBox& records = lists_.recordListBox();
    records.waitForListing();
    return records;
}

int VisibleList::count() const { return widget().model()->rowCount(); }

QString VisibleList::entry(int index) const {
    return widget().model()->index(index, 0).data().toString();
}

QStringList VisibleList::entries() const { return EntriesOf(widget()); }

QStringList VisibleList::checkedEntries() const {
    QStringList checked;
    // The check mark is told from the file name alone.
    for (const QString& name : entries())
        if (store::IsCheckedFileName(name)) checked.append(name);
    return checked;
}

// With no current entry the index is invalid and its row is -1.
int VisibleList::selectedIndex() const { return widget().currentIndex().row(); }

// The record list supplies the folder even while the sorted list is shown, so both must stand for
// the same folder.
QString VisibleList::folder() const { return lists_.recordListBox().path(); }

QString VisibleList::filePath(const QString& entry) const {
    return lists_.recordListBox().filePath(entry);
}

void VisibleList::select(int index) { SetCurrentRow(widget(), index); }

void VisibleList::selectAfresh(int index) { SelectAfresh(widget(), index); }

void VisibleList::walk(const std::function<bool(const QString& entry)>& wanted,
                       const std::function<void(int index, const QString& entry)>& visit) {
    walk(widget(), wanted, visit);
}

void VisibleList::walk(QAbstractItemView& list,
                       const std::function<bool(const QString& entry)>& wanted,
                       const std::function<void(int index, const QString& entry)>& visit) {
    const BusyPointer busy(window_);
    // The names are copied once, while selections use live row numbers; `visit` must therefore
    // leave the rows in place. It receives the row and not a running count: if only rows 1 and 4
    // are wanted, it gets 1 and 4.
    const QStringList names = EntriesOf(list);
    for (int index = 0; index < names.size(); ++index) {
        if (!wanted(names[index])) continue;
        SelectAfresh(list, index);
        visit(index, names[index]);
    }
}

void VisibleList::Sort() {
    if (sorting_) sorting_->SortRecords();
}

void VisibleList::SortAgainIfShown() {
    // The second condition matters because sorting would bring up the sorted list.
    if (sorting_ && sortedListShown()) sorting_->SortRecords();
}

}  // namespace addressbook::window
