#pragma once

#include <QObject>
#include <QString>

#include <array>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace addressbook::window {
class GroupBox;
class RecordFileChanges;
class RecordLists;
class SmallPanels;
class VisibleList;
struct AppContext;
}  // namespace addressbook::window

namespace addressbook::groups {

// The copy panel `PictureGSubMenu(1)`: copies the checked or all records of the current group,
// with their pictures, into another group. A record of the same name in the target is
// replaced whichever its mark; a record whose copy fails leaves the target as it was.
class BulkCopyPanel : public QObject {
    Q_OBJECT
  public:
    BulkCopyPanel(window::GroupBox& groups, window::SmallPanels& panels, window::RecordLists& lists,
                  const window::AppContext& context);

    // Fills the target box with the groups and shows the panel.
    void OpenCopyPanel();
    void BulkCopy();

    std::array<QRadioButton*, 2> OptionGCopy{};
    QComboBox* ComboGCopy = nullptr;
    QPushButton* CommandGCopy = nullptr;

  private:
    window::GroupBox& groups_;
    window::SmallPanels& panels_;
    window::RecordLists& lists_;
    const window::AppContext& context_;
};

// The delete panel `PictureGSubMenu(2)`: deletes the checked or all records of the current
// group with their pictures.
class BulkDeletePanel : public QObject {
    Q_OBJECT
  public:
    BulkDeletePanel(window::GroupBox& groups, window::SmallPanels& panels,
                    window::RecordLists& lists, window::RecordFileChanges& changes,
                    const window::AppContext& context, window::VisibleList& visibleList);

    void OpenDeletePanel();
    void BulkDelete();

    std::array<QRadioButton*, 2> OptionGDel{};
    QPushButton* CommandGDel = nullptr;

  private:
    window::GroupBox& groups_;
    window::SmallPanels& panels_;
    window::RecordLists& lists_;
    window::RecordFileChanges& changes_;
    const window::AppContext& context_;
    window::VisibleList& visibleList_;
};

}  // namespace addressbook::groups
