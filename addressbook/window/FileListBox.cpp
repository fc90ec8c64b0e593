#include "addressbook/window/FileListBox.h"

#include <QMouseEvent>
#include <QSignalBlocker>

#include "platform/system/SystemShell.h"
#include "store/DataFolders.h"

namespace addressbook::window {

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) emit entrySelected(row);
    });
}

void FileListBox::setPath(const QString& folder) {
    path_ = folder;
    const QSignalBlocker quiet(this);
    clear();
    refresh();
}

void FileListBox::refresh() {
    const QSignalBlocker quiet(this);
    const QString selected = entry(currentRow());
    clear();
    addItems(store::ListRecordFiles(path_));
    setCurrentRow(selected.isEmpty() ? -1 : indexOf(selected));
}

QStringList FileListBox::entries() const {
    QStringList names;
    names.reserve(count());
    for (int row = 0; row < count(); ++row) names.append(item(row)->text());
    return names;
}

QString FileListBox::entry(int index) const {
    const QListWidgetItem* entryItem = item(index);
    return entryItem ? entryItem->text() : QString();
}

int FileListBox::indexOf(const QString& entryName) const {
    for (int row = 0; row < count(); ++row)
        if (item(row)->text() == entryName) return row;
    return -1;
}

QString FileListBox::filePath(const QString& entryName) const {
    return platform::system::JoinPath(path_, entryName);
}

void FileListBox::mousePressEvent(QMouseEvent* event) {
    // The right button opens a menu and leaves the selection alone.
    if (event->button() == Qt::RightButton) {
        emit rightButtonPressed(event->globalPosition().toPoint());
        return;
    }
    QListWidget::mousePressEvent(event);
}

void FileListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && currentRow() >= 0)
        emit entryDoubleClicked(currentRow());
}

void FileListBox::focusInEvent(QFocusEvent* event) {
    // An item view makes its first entry current when it gets the focus with none selected;
    // here that would open a record nobody chose, so the list stays without a selection.
    const int before = currentRow();
    const QSignalBlocker quiet(this);
    QListWidget::focusInEvent(event);
    if (before < 0 && currentRow() >= 0) setCurrentRow(-1);
}

}  // namespace addressbook::window
