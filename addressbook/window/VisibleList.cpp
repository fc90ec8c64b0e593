#include "addressbook/window/VisibleList.h"

#include <QListWidget>
#include <QSignalBlocker>

#include "addressbook/window/BusyPointer.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "addressbook/window/RecordSorting.h"
#include "store/RecordName.h"

namespace addressbook::window {

namespace {

QStringList EntriesOf(const QListWidget& list) {
    QStringList names;
    names.reserve(list.count());
    for (int row = 0; row < list.count(); ++row) names.append(list.item(row)->text());
    return names;
}

void SelectAfresh(QListWidget& list, int index) {
    {
        const QSignalBlocker quiet(list);
        list.setCurrentRow(-1);
    }
    list.setCurrentRow(index);
}

}  // namespace

VisibleList::VisibleList(Form1& form) : form_(form) {}

bool VisibleList::sortedListShown() const { return form_.sortedListShown(); }

QListWidget& VisibleList::widget() const {
    if (sortedListShown()) return *form_.ListNarabi;
    return *form_.FileG;
}

int VisibleList::count() const { return widget().count(); }

QString VisibleList::entry(int index) const {
    const QListWidgetItem* item = widget().item(index);
    return item ? item->text() : QString();
}

QStringList VisibleList::entries() const { return EntriesOf(widget()); }

QStringList VisibleList::checkedEntries() const {
    QStringList checked;
    for (const QString& name : entries())
        if (store::IsCheckedFileName(name)) checked.append(name);
    return checked;
}

int VisibleList::selectedIndex() const { return widget().currentRow(); }

QString VisibleList::folder() const { return form_.FileG->path(); }

QString VisibleList::filePath(const QString& entry) const { return form_.FileG->filePath(entry); }

void VisibleList::select(int index) { widget().setCurrentRow(index); }

void VisibleList::selectAfresh(int index) { SelectAfresh(widget(), index); }

void VisibleList::walk(const std::function<bool(const QString& entry)>& wanted,
                       const std::function<void(int index, const QString& entry)>& visit) {
    walk(widget(), wanted, visit);
}

void VisibleList::walk(QListWidget& list, const std::function<bool(const QString& entry)>& wanted,
                       const std::function<void(int index, const QString& entry)>& visit) {
    const BusyPointer busy(form_);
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
    if (sorting_ && sortedListShown()) sorting_->SortRecords();
}

}  // namespace addressbook::window
