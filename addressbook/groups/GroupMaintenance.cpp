/*
 * Connects the entries of the group menu with the code that carries them out, and pops the menu up
 * on a right press. The constructor hands the panels the parts of the main window they work on and
 * keeps a reference to the window, which must exist as long as menu signals can arrive. Rename,
 * copy, delete and titles go straight to their panels, sorting goes through the toolbar, and the
 * refresh runs here.
 */
#include "addressbook/groups/GroupMaintenance.h"

#include <QAction>
#include <QListWidget>
#include <QMouseEvent>

#include "addressbook/window/AddressBook.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/FormDesign.h"

namespace addressbook::groups {

namespace button = window::design::button;

GroupMaintenance::GroupMaintenance(window::AddressBook& book)
    : book_(book),
      rename_(book.groupBox(), book.smallPanels(), book.context().dialogs),
      copy_(book.groupBox(), book.smallPanels(), book.lists(), book.context()),
      delete_(book.groupBox(), book.smallPanels(), book.lists(), book.recordFileChanges(),
              book.context(), book.visibleList()),
      titles_(book.smallPanels(), book.titleBoxes(), book.lists(), book.context(),
              book.visibleList(), book.editing()) {
    window::WindowMenus& menus = book_.menus();
    // The sort entry opens what the sort button opens.
    connect(menus.groupMenuPanelItem(1), &QAction::triggered, this,
            [this] { book_.toolbar().RunCommand(button::kSort, Qt::LeftButton); });
    connect(menus.groupMenuPanelItem(2), &QAction::triggered, &titles_,
            &HonorificTitles::OpenTitlesPanel);
    connect(menus.groupMenuItem(0), &QAction::triggered, &rename_, &GroupRename::OpenRenamePanel);
    connect(menus.groupMenuItem(1), &QAction::triggered, &copy_, &BulkCopyPanel::OpenCopyPanel);
    connect(menus.groupMenuItem(2), &QAction::triggered, &delete_,
            &BulkDeletePanel::OpenDeletePanel);
    connect(menus.groupMenuItem(3), &QAction::triggered, this, &GroupMaintenance::RefreshGroup);
    // A scroll area gets its mouse presses on the viewport, so a filter on the list box itself
    // would miss them.
    book_.lists().sortedListBox().viewport()->installEventFilter(this);
}

// The sort comes last, so a sorted list on show is built after the record list has been refreshed.
void GroupMaintenance::RefreshGroup() {
    book_.recordList().RefreshRecordCount();
    book_.lists().recordListBox().setFocus();
    book_.visibleList().SortAgainIfShown();
}

void GroupMaintenance::popUpGroupMenu(const QPoint& where) {
    book_.recordList().HideSmallPanels();
    book_.menus().popUpGroupMenu(where);
}

bool GroupMaintenance::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton) {
            // The menu is placed in screen coordinates. Returning true ends the press here, so the
            // list does not react to it as well.
            popUpGroupMenu(press->globalPosition().toPoint());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace addressbook::groups
