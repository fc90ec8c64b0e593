#pragma once

#include <QObject>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::dialogs {
class Dialogs;
}
namespace addressbook::window {
class GroupBox;
class SmallPanels;
}  // namespace addressbook::window

namespace addressbook::groups {

// The rename panel `PictureGSubMenu(3)`: a new display name for the current group. Only the
// group box changes (the names file is written at shutdown); the group keeps its number, its
// folder, its records and its pictures. A name with characters that the names file (code page
// 932) cannot hold is refused.
class GroupRename : public QObject {
    Q_OBJECT
  public:
    GroupRename(window::GroupBox& groups, window::SmallPanels& panels,
                platform::dialogs::Dialogs& dialogs);

    // Shows the panel with the current name in both boxes, the new name selected.
    void OpenRenamePanel();
    void RenameGroup();

    QLabel* LabelGName = nullptr;
    QLineEdit* TextGName = nullptr;
    QPushButton* CommandGName = nullptr;

  private:
    window::GroupBox& groups_;
    window::SmallPanels& panels_;
    platform::dialogs::Dialogs& dialogs_;
};

}  // namespace addressbook::groups
