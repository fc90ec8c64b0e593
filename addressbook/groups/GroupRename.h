#pragma once

#include <QObject>

class QLabel;
class QLineEdit;
class QPushButton;

namespace addressbook::window {
class Form1;
}

namespace addressbook::groups {

// The rename panel `PictureGSubMenu(3)`: a new display name for the current group. Only the
// group box changes (the names file is written at shutdown); the group keeps its number, its
// folder, its records and its pictures.
class GroupRename : public QObject {
    Q_OBJECT
  public:
    explicit GroupRename(window::Form1& form);

    // Shows the panel with the current name in both boxes, the new name selected.
    void OpenRenamePanel();
    void RenameGroup();

    QLabel* LabelGName = nullptr;
    QLineEdit* TextGName = nullptr;
    QPushButton* CommandGName = nullptr;

  private:
    window::Form1& form_;
};

}  // namespace addressbook::groups
