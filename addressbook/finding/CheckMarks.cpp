#include "addressbook/finding/CheckMarks.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>

#include "addressbook/window/FailedEntries.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "addressbook/window/RecordEditing.h"
#include "addressbook/window/RecordList.h"
#include "addressbook/window/VisibleList.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/text/TextFile.h"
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

CheckMarks::CheckMarks(window::Form1& form, platform::dialogs::Dialogs& dialogs,
                       window::RecordList& list, window::VisibleList& visibleList,
                       window::RecordEditing& editing)
    : form_(form), dialogs_(dialogs), list_(list), visibleList_(visibleList), editing_(editing) {
    connect(form_.FileG, &window::FileListBox::entryDoubleClicked, this,
            &CheckMarks::ToggleCheckMark);
    connect(form_.ListNarabi, &QListWidget::itemDoubleClicked, this, &CheckMarks::ToggleCheckMark);
    connect(form_.mCheck[1], &QAction::triggered, this, &CheckMarks::CheckAll);
    connect(form_.mCheck[2], &QAction::triggered, this, &CheckMarks::InvertAllChecks);
    connect(form_.mCheck[3], &QAction::triggered, this, &CheckMarks::ShowConditionCheck);
}

void CheckMarks::ToggleCheckMark() {
    const int position = visibleList_.selectedIndex();
    if (position < 0) {
        dialogs_.warn(QStringLiteral("チェックするデータを選択して下さい"), form_.windowTitle());
        return;
    }
    const QString entry = visibleList_.entry(position);
    if (!QFileInfo(form_.FileG->filePath(entry)).isFile()) {
        list_.RefreshRecordCount();
        return;
    }
    const QString mark = InvertedMark(entry);
    const QString twin = mark + entry.mid(1);
    const bool twinThere = QFileInfo::exists(form_.FileG->filePath(twin));
    const MarkChange change = twinThere ? keepNewerOfTwins(entry, twin) : renameToMark(entry, mark);
    list_.RefreshRecordCount();

    if (!visibleList_.sortedListShown()) {
        // The list was read again without a selection: selecting the position loads whatever
        // record stands there now.
        form_.FileG->setFocus();
        form_.FileG->setSelectedIndex(position);
    } else {
        // The sorted list keeps its order; the entry takes its new name where it stands.
        QListWidget& sorted = *form_.ListNarabi;
        if (change == MarkChange::Renamed) sorted.item(position)->setText(mark + entry.mid(1));
        sorted.setFocus();
        // Selected afresh so that the record is loaded from its renamed file.
        visibleList_.selectAfresh(position);
    }
    if (change == MarkChange::Refused) ReportRefusedRenames({entry});
    if (twinThere && change == MarkChange::Renamed)
        dialogs_.inform(QStringLiteral("同じデータがチェックONとOFFの両方のファイルにありました"
                                       "（別のプログラムが同時に変更したためです）。\r\n"
                                       "新しい方の内容を「%1」として残しました")
                            .arg(twin),
                        form_.windowTitle());
}

MarkChange CheckMarks::keepNewerOfTwins(const QString& entry, const QString& twin) {
    const QString source = form_.FileG->filePath(entry);
    const QString target = form_.FileG->filePath(twin);
    // The newer text stays, under the new mark: the entry's file takes the twin's place in one
    // rename, or the older entry's file goes when the twin is the newer one.
    const bool entryNewer = QFileInfo(source).lastModified() > QFileInfo(target).lastModified();
    const bool done =
        entryNewer ? platform::text::RenameReplacing(source, target) : QFile::remove(source);
    return done ? MarkChange::Renamed : MarkChange::Refused;
}

void CheckMarks::CheckAll() {
    changeAllMarks([](const QString&) { return kCheckedMark; });
}

void CheckMarks::InvertAllChecks() { changeAllMarks(InvertedMark); }

void CheckMarks::changeAllMarks(const std::function<QString(const QString&)>& markFor) {
    form_.FileG->refresh();
    // The renames may change the name of the record on screen: the emptied editor belongs to
    // no file, so that typing into it stores nothing under an old name.
    editing_.setCurrentRecordPath(QString());
    editing_.ClearRecord();
    QStringList refused;
    for (const QString& entry : form_.FileG->entries())
        if (renameToMark(entry, markFor(entry)) == MarkChange::Refused) refused.append(entry);
    // One sync for all the renames.
    platform::text::SyncFileSystemOf(form_.FileG->path());
    list_.RefreshRecordCount();
    // The editor is empty, so no entry stands for it.
    form_.FileG->setSelectedIndex(-1);
    form_.FileG->setFocus();
    visibleList_.SortAgainIfShown();
    if (!refused.isEmpty()) ReportRefusedRenames(refused);
}

MarkChange CheckMarks::SetCheckMark(const QString& mark, const QString& fileName) {
    const QString otherMark = mark == kCheckedMark     ? kUncheckedMark
                              : mark == kUncheckedMark ? kCheckedMark
                                                       : QString();
    if (otherMark.isEmpty() || !fileName.startsWith(otherMark)) return MarkChange::Skipped;
    return renameToMark(fileName, mark);
}

MarkChange CheckMarks::renameToMark(const QString& entry, const QString& mark) {
    const QString target = form_.FileG->filePath(mark + entry.mid(1));
    // An entry that already has the mark is its own target and stays as it is.
    if (QFileInfo::exists(target)) return MarkChange::Skipped;
    const QString source = form_.FileG->filePath(entry);
    if (!QFileInfo(source).isFile()) return MarkChange::Skipped;
    return QFile::rename(source, target) ? MarkChange::Renamed : MarkChange::Refused;
}

void CheckMarks::ReportRefusedRenames(const QStringList& entries) {
    dialogs_.warn(window::FailedEntriesText(
                      QStringLiteral("次のデータのチェックを変更できませんでした。"), entries),
                  form_.windowTitle());
}

void CheckMarks::ShowConditionCheck() {
    QWidget* panel = form_.PictureGSubMenu(kConditionCheckPanel);
    panel->show();
    panel->raise();
    form_.ComboSearchCheck->setFocus();
}

}  // namespace addressbook::finding
