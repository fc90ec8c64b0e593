#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform::dialogs {
class Dialogs;
}

namespace addressbook::window {
class RecordFileChanges;
class RecordLists;
class SmallPanels;
class VisibleList;
class WindowMenus;
}  // namespace addressbook::window

namespace addressbook::finding {

// What one change of a check mark did to the record file.
enum class MarkChange {
    Renamed,
    // Nothing to do: the name already carries the mark, another file has the new name, or the
    // file is gone.
    Skipped,
    // The file system refused the rename (file in use, read-only medium).
    Refused,
    // The record had a file under the new mark too (another program changed it meanwhile): the
    // newer of the two files stays, under the new mark.
    KeptNewer,
};

// The check marks of the records: the first character of a record file's name, changed only
// by renaming the file. Toggling one record, checking all, inverting all, and the check menu.
class CheckMarks : public QObject {
    Q_OBJECT
  public:
    CheckMarks(window::WindowMenus& menus, window::RecordLists& lists, window::SmallPanels& panels,
               platform::dialogs::Dialogs& dialogs, window::RecordFileChanges& changes,
               window::VisibleList& visibleList);

    // Toggles the mark of the selected entry of the visible list.
    void ToggleCheckMark();
    // Checks every record of the current group's record list.
    void CheckAll();
    // Inverts the mark of every record of the current group's record list.
    void InvertAllChecks();
    // Renames `fileName` of the current group folder to `mark` and the name from its second
    // character, when it carries the other mark; when a file has the new name, the newer of the
    // two stays under it. Refreshes no list and reports nothing.
    MarkChange SetCheckMark(const QString& mark, const QString& fileName);
    // Tells the user which entries kept their marks because the file system refused renaming
    // them.
    void ReportRefusedRenames(const QStringList& entries);
    // Tells the user that records had a file under both marks and under which names their
    // newer files were kept.
    void ReportKeptNewer(const QStringList& keptNames);
    // Shows the condition check panel with the focus on its field box.
    void ShowConditionCheck();

  private:
    void changeAllMarks(const std::function<QString(const QString&)>& markFor);
    MarkChange renameToMark(const QString& entry, const QString& mark);

    window::RecordLists& lists_;
    window::SmallPanels& panels_;
    platform::dialogs::Dialogs& dialogs_;
    window::RecordFileChanges& changes_;
    window::VisibleList& visibleList_;
};

// The mark an entry gets when its mark is inverted: "□" for a checked entry, "■" for any
// other.
QString InvertedMark(const QString& entry);

}  // namespace addressbook::finding
