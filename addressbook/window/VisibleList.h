#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QAbstractItemView;
class QWidget;

namespace addressbook::window {

class RecordLists;
class RecordSorting;

// The list the user sees: the sorted list `ListNarabi` while it is shown, otherwise the record
// list `FileG`. Search, condition check, history, printing, the print menu and mail work on
// it. Its entries are record file names of the current group folder.
class VisibleList {
  public:
    // Walks show the busy pointer over `window`.
    VisibleList(RecordLists& lists, QWidget& window);

    // The sorted list is shown in place of the record list while a sort is active.
    bool sortedListShown() const;
    // The list view that is shown.
    QAbstractItemView& widget() const;

    int count() const;
    QString entry(int index) const;
    QStringList entries() const;
    // The entries whose records are checked, in list order.
    QStringList checkedEntries() const;
    // The selected position, -1 when no entry is selected.
    int selectedIndex() const;
    // The current group folder, which holds the entries' files.
    QString folder() const;
    // The file of an entry in the current group folder.
    QString filePath(const QString& entry) const;

    // Selects entry `index`; the list's reaction loads that record as a click does (and does
    // nothing when the entry is selected already).
    void select(int index);
    // Selects entry `index` even when it is selected already, so that its record is loaded
    // again from its file.
    void selectAfresh(int index);
    // Selects every entry for which `wanted` holds, one after another, under the busy pointer
    // (the selections add nothing to the history), and calls `visit` after each has loaded its
    // record.
    void walk(const std::function<bool(const QString& entry)>& wanted,
              const std::function<void(int index, const QString& entry)>& visit);
    // The same walk over `list`, the record list or the sorted list, whether it is shown or not.
    void walk(QAbstractItemView& list, const std::function<bool(const QString& entry)>& wanted,
              const std::function<void(int index, const QString& entry)>& visit);

    // The sorter of the sorted list; none until the program wires one.
    void setSorting(RecordSorting* sorting) { sorting_ = sorting; }
    // Sorts the current group into the sorted list and shows it.
    void Sort();
    // Sorts the current group again while the sorted list is shown, so that it shows what the
    // folder holds after a change of its files.
    void SortAgainIfShown();

  private:
    RecordLists& lists_;
    QWidget& window_;
    RecordSorting* sorting_ = nullptr;
};

}  // namespace addressbook::window
