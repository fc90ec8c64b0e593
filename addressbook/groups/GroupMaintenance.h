#pragma once

#include <QObject>

#include "addressbook/groups/BulkCopyDelete.h"
#include "addressbook/groups/GroupRename.h"
#include "addressbook/groups/HonorificTitles.h"

namespace addressbook::window {
class AddressBook;
}

namespace addressbook::groups {

// The group menu `menuGroup` and the panels it opens: rename, bulk copy, bulk delete, the
// honorific titles, and the refresh of the record list from its folder. The menu pops up from
// the group button (the toolbar's command) and on a right press on either list.
class GroupMaintenance : public QObject {
    Q_OBJECT
  public:
    explicit GroupMaintenance(window::AddressBook& book);

    // Re-reads the record list from the folder (other programs may have changed it).
    void RefreshGroup();

    GroupRename& rename() { return rename_; }
    BulkCopyPanel& bulkCopy() { return copy_; }
    BulkDeletePanel& bulkDelete() { return delete_; }
    HonorificTitles& titles() { return titles_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void popUpGroupMenu(const QPoint& where);

    window::AddressBook& book_;
    GroupRename rename_;
    BulkCopyPanel copy_;
    BulkDeletePanel delete_;
    HonorificTitles titles_;
};

}  // namespace addressbook::groups
