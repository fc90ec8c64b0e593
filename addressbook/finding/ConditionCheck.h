#pragma once

#include <QObject>
#include <QString>
#include <QStringView>

#include "addressbook/finding/RecordTextReader.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::dialogs {
class Dialogs;
}

namespace addressbook::window {
class RecordFileChanges;
class RecordLists;
class SmallPanels;
class VisibleList;
class WindowSurfaces;
}  // namespace addressbook::window

namespace addressbook::finding {

class CheckMarks;

// The condition check panel: every record of the group whose chosen field holds the keyword
// becomes checked, every other one unchecked; with no keyword, the records whose field is
// empty become checked.
class ConditionCheck : public QObject {
    Q_OBJECT
  public:
    ConditionCheck(window::SmallPanels& panels, window::RecordLists& lists,
                   window::WindowSurfaces& surfaces, platform::dialogs::Dialogs& dialogs,
                   window::RecordFileChanges& changes, window::VisibleList& visibleList,
                   CheckMarks& marks);

    void RunConditionCheck();

    // The text that field choice `position` of the field box tests in a record text (the
    // entry followed by the file's text, without spaces): whole for position 0, else the
    // field's line after address lines 1 and 2, phones 1 and 2 and the memo lines are folded
    // together.
    static QString ConditionFieldLine(QStringView recordText, int position);

    QLineEdit* TextSearchCheck = nullptr;
    QPushButton* CommandSearchCheck = nullptr;

  private:
    void buildPanel();

    window::SmallPanels& panels_;
    window::RecordLists& lists_;
    window::WindowSurfaces& surfaces_;
    platform::dialogs::Dialogs& dialogs_;
    window::RecordFileChanges& changes_;
    window::VisibleList& visibleList_;
    CheckMarks& marks_;
    RecordTextReader reader_;
    QString recordText_;
};

}  // namespace addressbook::finding
