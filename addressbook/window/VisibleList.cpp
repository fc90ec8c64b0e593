#include "addressbook/window/VisibleList.h"

#include <QListWidget>
#include <QSignalBlocker>

#include "addressbook/window/BusyPointer.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "addressbook/window/RecordSorting.h"
#include "store/RecordName.h"

namespace addressbook::window {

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

QStringList VisibleList::entries() const {
    const QListWidget& list = widget();
    QStringList names;
    names.reserve(list.count());
    for (int row = 0; row < list.count(); ++row) names.append(list.item(row)->text());
    return names;
}

QStringList VisibleList::checkedEntries() const {
    QStringList checked;
    for (const QString& name : entries())
        if (store::IsCheckedFileName(name)) checked.append(name);
    return checked;
}

int VisibleList::selectedIndex() const { return widget().currentRow(); }

QString VisibleList::filePath(const QString& entry) const { return form_.FileG->filePath(entry); }

void VisibleList::select(int index) { widget().setCurrentRow(index); }

void VisibleList::selectAfresh(int index) {
    QListWidget& list = widget();
    {
        const QSignalBlocker quiet(list);
        list.setCurrentRow(-1);
    }
    list.setCurrentRow(index);
}

void VisibleList::walk(const std::function<bool(const QString& entry)>& wanted,
                       const std::function<void(int index, const QString& entry)>& visit) {
    const BusyPointer busy(form_);
    const QStringList names = entries();
    for (int index = 0; index < names.size(); ++index) {
        if (!wanted(names[index])) continue;
        selectAfresh(index);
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
