#include "addressbook/finding/CheckMarks.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QSet>

#include "addressbook/window/FailedEntries.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/FormDesign.h"
#include "addressbook/window/RecordFileChanges.h"
#include "addressbook/window/RecordLists.h"
#include "addressbook/window/SmallPanels.h"
#include "addressbook/window/VisibleList.h"
#include "addressbook/window/WindowFront.h"
#include "addressbook/window/WindowMenus.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/text/TextFile.h"
#include "store/MarkTwins.h"
#include "store/RecordFile.h"
#include "store/RecordName.h"

namespace addressbook::finding {
namespace {

using store::kCheckedMark;
using store::kUncheckedMark;

constexpr int kConditionCheckPanel = window::design::panel::kConditionCheck;

}  // namespace

QString InvertedMark(const QString& entry) {
    return store::IsCheckedFileName(entry) ? kUncheckedMark : kCheckedMark;
}

CheckMarks::CheckMarks(window::WindowMenus& menus, window::RecordLists& lists,
                       window::SmallPanels& panels, platform::dialogs::Dialogs& dialogs,
                       window::RecordFileChanges& changes, window::VisibleList& visibleList)
    : lists_(lists),
      panels_(panels),
      dialogs_(dialogs),
      changes_(changes),
      visibleList_(visibleList) {
    connect(&lists_.recordListBox(), &window::FileListBox::entryDoubleClicked, this,
            &CheckMarks::ToggleCheckMark);
    connect(&lists_.sortedListBox(), &QListWidget::itemDoubleClicked, this,
            &CheckMarks::ToggleCheckMark);
    connect(menus.checkMenuItem(1), &QAction::triggered, this, &CheckMarks::CheckAll);
    connect(menus.checkMenuItem(2), &QAction::triggered, this, &CheckMarks::InvertAllChecks);
    connect(menus.checkMenuItem(3), &QAction::triggered, this, &CheckMarks::ShowConditionCheck);
}

void CheckMarks::ToggleCheckMark() {
    const int position = visibleList_.selectedIndex();
    if (position < 0) {
        dialogs_.warn(QStringLiteral("チェックするデータを選択して下さい"), window::kMainCaption);
        return;
    }
    const QString entry = visibleList_.entry(position);
    if (!QFileInfo(lists_.recordListBox().filePath(entry)).isFile()) {
        changes_.refreshRecordList();
        return;
    }
    const QString mark = InvertedMark(entry);
    const MarkChange change = renameToMark(entry, mark);
    changes_.refreshRecordList();

    if (!visibleList_.sortedListShown()) {
        // The list was read again without a selection: selecting the position loads whatever
        // record stands there now.
        lists_.recordListBox().setFocus();
        lists_.recordListBox().setSelectedIndex(position);
    } else {
        // The sorted list keeps its order; the entry takes its new name where it stands.
        QListWidget& sorted = lists_.sortedListBox();
        if (change == MarkChange::Renamed || change == MarkChange::KeptNewer)
            sorted.item(position)->setText(mark + entry.mid(1));
        sorted.setFocus();
        // Selected afresh so that the record is loaded from its renamed file.
        visibleList_.selectAfresh(position);
    }
    if (change == MarkChange::Refused) ReportRefusedRenames({entry});
    if (change == MarkChange::KeptNewer) ReportKeptNewer({mark + entry.mid(1)});
}

void CheckMarks::CheckAll() {
    changeAllMarks([](const QString&) { return kCheckedMark; });
}

void CheckMarks::InvertAllChecks() { changeAllMarks(InvertedMark); }

void CheckMarks::changeAllMarks(const std::function<QString(const QString&)>& markFor) {
    lists_.recordListBox().refresh();
    // The renames may change the name of the record on screen: the emptied editor belongs to
    // no file, so that typing into it stores nothing under an old name.
    changes_.putAwayRecordOnScreen();
    QStringList refused;
    QStringList kept;
    // The names this walk gave: an entry of such a name has its new mark already (the newer
    // file of a record under both marks took it), and a file of such a name is no twin of an
    // entry (another entry, with neither mark, was renamed to it).
    QSet<QString> given;
    for (const QString& entry : lists_.recordListBox().entries()) {
        const QString mark = markFor(entry);
        const QString newName = mark + entry.mid(1);
        if (given.contains(entry) || given.contains(newName)) continue;
        const MarkChange change = renameToMark(entry, mark);
        if (change == MarkChange::Refused) refused.append(entry);
        if (change == MarkChange::KeptNewer) kept.append(newName);
        if (change == MarkChange::Renamed || change == MarkChange::KeptNewer) given.insert(newName);
    }
    // One sync for all the renames.
    platform::text::SyncFileSystemOf(lists_.recordListBox().path());
    changes_.refreshRecordList();
    // The editor is empty, so no entry stands for it.
    lists_.recordListBox().setSelectedIndex(-1);
    lists_.recordListBox().setFocus();
    visibleList_.SortAgainIfShown();
    if (!refused.isEmpty()) ReportRefusedRenames(refused);
    if (!kept.isEmpty()) ReportKeptNewer(kept);
}

MarkChange CheckMarks::SetCheckMark(const QString& mark, const QString& fileName) {
    const QString otherMark = mark == kCheckedMark     ? kUncheckedMark
                              : mark == kUncheckedMark ? kCheckedMark
                                                       : QString();
    if (otherMark.isEmpty() || !fileName.startsWith(otherMark)) return MarkChange::Skipped;
    return renameToMark(fileName, mark);
}

MarkChange CheckMarks::renameToMark(const QString& entry, const QString& mark) {
    const QString newName = mark + entry.mid(1);
    // An entry that already has the mark is its own target and stays as it is.
    if (newName == entry) return MarkChange::Skipped;
    const QString source = lists_.recordListBox().filePath(entry);
    if (!QFileInfo(source).isFile()) return MarkChange::Skipped;
    switch (
        platform::text::RenameWithoutReplacing(source, lists_.recordListBox().filePath(newName))) {
        case platform::text::CreateOutcome::Created:
            return MarkChange::Renamed;
        case platform::text::CreateOutcome::Failed:
            return MarkChange::Refused;
        case platform::text::CreateOutcome::NameTaken:
            break;
    }
    // Only a file under the other mark is the same record (another program changed it
    // meanwhile); a name with neither mark is another file and stays.
    if (store::OtherMarkName(entry) != newName) return MarkChange::Skipped;
    return store::KeepNewerOfTwins(lists_.recordListBox().path(), entry, newName)
               ? MarkChange::KeptNewer
               : MarkChange::Refused;
}

void CheckMarks::ReportRefusedRenames(const QStringList& entries) {
    dialogs_.warn(window::FailedEntriesText(
                      QStringLiteral("次のデータのチェックを変更できませんでした。"), entries),
                  window::kMainCaption);
}

void CheckMarks::ReportKeptNewer(const QStringList& keptNames) {
    const QString found = QStringLiteral(
        "同じデータがチェックONとOFFの両方のファイルにありました"
        "（別のプログラムが同時に変更したためです）。\r\n");
    dialogs_.inform(
        keptNames.size() == 1
            ? found +
                  QStringLiteral("新しい方の内容を「%1」として残しました").arg(keptNames.first())
            : found + QStringLiteral("新しい方の内容を次の名前で残しました。\r\n\r\n") +
                  store::ListedEntries(keptNames),
        window::kMainCaption);
}

void CheckMarks::ShowConditionCheck() {
    QWidget* panel = panels_.PictureGSubMenu(kConditionCheckPanel);
    panel->show();
    panel->raise();
    panels_.conditionFieldBox().setFocus();
}

}  // namespace addressbook::finding
