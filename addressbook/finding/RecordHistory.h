#pragma once

#include <QObject>
#include <QString>

class QComboBox;

namespace platform::dialogs {
class Dialogs;
}

namespace addressbook::window {
class GroupBox;
class RecordLists;
class VisibleList;
}  // namespace addressbook::window

namespace addressbook::finding {

// The history box `ComboRireki`: the records opened during this run, the latest on top, each
// as its name and its group ("山田太郎   [3:取引先]"). Choosing an entry opens that record again
// in its group.
class RecordHistory : public QObject {
    Q_OBJECT
  public:
    RecordHistory(QComboBox& historyBox, window::GroupBox& groups, window::RecordLists& lists,
                  platform::dialogs::Dialogs& dialogs, window::VisibleList& visibleList);

    // The entry of a record file of a group: the name without the mark, "   [", the group
    // number, ":", the group's name in the group box and "]".
    QString HistoryEntry(const QString& fileName, int group) const;
    // Removes the record's entries; unless `removeOnly`, puts its entry on top and selects it
    // without opening the record again.
    void UpdateHistory(const QString& fileName, int group, bool removeOnly = false);
    // The reaction to a choice in the history box: a new selection set by code or by the user,
    // or the user's choice of the entry already selected (the top one, usually).
    void OpenHistoryEntry();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void OpenOnSelectionChange();
    void OpenOnActivation();

    QComboBox& box_;
    window::GroupBox& groups_;
    window::RecordLists& lists_;
    platform::dialogs::Dialogs& dialogs_;
    window::VisibleList& visibleList_;
    // A user's choice of another entry changes the selection and then activates it: the
    // change has opened the record, the activation must not open it twice.
    bool openedByChange_ = false;
};

}  // namespace addressbook::finding
