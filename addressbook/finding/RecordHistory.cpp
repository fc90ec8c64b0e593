/*
 * Keeps a box of opened records and opens a record again when its entry is chosen. An entry is
 * plain text that HistoryEntry composes and OpenHistoryEntry takes apart, so the two must agree on
 * the separator and the colon. One choice can arrive as two signals, and openedByChange_ makes
 * them open the record once. UpdateHistory works with the box's signals blocked.
 */
#include "addressbook/finding/RecordHistory.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QSignalBlocker>

#include <utility>

#include "addressbook/window/FileListBox.h"
#include "addressbook/window/GroupBox.h"
#include "addressbook/window/RecordLists.h"
#include "addressbook/window/VisibleList.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/text/Numbers.h"
#include "store/RecordName.h"

namespace addressbook::finding {
namespace {

const QString kSeparator = QStringLiteral("   [");
const QString kTitle = QStringLiteral("履歴");

}  // namespace

RecordHistory::RecordHistory(QComboBox& historyBox, window::GroupBox& groups,
                             window::RecordLists& lists, platform::dialogs::Dialogs& dialogs,
                             window::VisibleList& visibleList)
    : box_(historyBox),
      groups_(groups),
      lists_(lists),
      dialogs_(dialogs),
      visibleList_(visibleList) {
    connect(&box_, &QComboBox::currentIndexChanged, this, &RecordHistory::OpenOnSelectionChange);
    connect(&box_, &QComboBox::activated, this, &RecordHistory::OpenOnActivation);
    box_.installEventFilter(this);
}

bool RecordHistory::eventFilter(QObject* watched, QEvent* event) {
    // Every choice of the user starts with a press on the box (opening its list, a key, the
    // wheel); a change set by code before it is no part of that choice.
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            openedByChange_ = false;
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void RecordHistory::OpenOnSelectionChange() {
    // The flag is set even if opening failed, so the activation that follows does not show the
    // same message twice.
    OpenHistoryEntry();
    openedByChange_ = true;
}

void RecordHistory::OpenOnActivation() {
    // Reads and clears the flag in one step; choosing the selected entry again therefore opens it.
    if (std::exchange(openedByChange_, false)) return;
    OpenHistoryEntry();
}

QString RecordHistory::HistoryEntry(const QString& fileName, int group) const {
    return store::RecordNameOfFile(fileName) + kSeparator + QString::number(group) + u':' +
           groups_.groupName(group) + u']';
}

void RecordHistory::UpdateHistory(const QString& fileName, int group, bool removeOnly) {
    const QString entry = HistoryEntry(fileName, group);
    // The box changes under the record already shown: nothing is opened again.
    const QSignalBlocker quiet(box_);
    // The search starts afresh after each removal, since the rows below move up. The whole text is
    // compared, including the group's name.
    for (int index = box_.findText(entry, Qt::MatchExactly); index >= 0;
         index = box_.findText(entry, Qt::MatchExactly))
        box_.removeItem(index);
    if (removeOnly) return;
    box_.insertItem(0, entry);
    box_.setCurrentIndex(0);
}

void RecordHistory::OpenHistoryEntry() {
    const QString entry = box_.currentText();
    if (box_.currentIndex() < 0) return;
    // In "山田太郎   [3:取引先]" the separator is at 4, the number starts at 8 and the colon is at 9, so
    // the group is 3.
    const qsizetype separator = entry.indexOf(kSeparator);
    const qsizetype groupStart = separator + kSeparator.size();
    const qsizetype colon = separator < 0 ? -1 : entry.indexOf(u':', groupStart);
    const int group = separator < 0 ? -1
                                    : platform::text::LeadingInteger(QStringView(entry).mid(
                                          groupStart, colon < 0 ? -1 : colon - groupStart));
    // An entry from a companion program may name no group at all.
    if (group < 0 || group >= groups_.groupCount()) {
        dialogs_.inform(
            QStringLiteral("履歴のグループが見つかりませんでした") + QStringLiteral("\r\n") + entry,
            kTitle);
        return;
    }
    // The group is shown first because the paths and entries below come from the visible list.
    groups_.showGroup(group);

    const QString name = entry.left(separator);
    // The entry holds no mark, as the mark may have changed since; the checked name is tried first
    // and wins if both files exist.
    QString fileName = store::kCheckedMark + QStringLiteral("  ") + name;
    if (!QFileInfo(visibleList_.filePath(fileName)).isFile())
        fileName = store::kUncheckedMark + QStringLiteral("  ") + name;
    if (!QFileInfo(visibleList_.filePath(fileName)).isFile()) {
        dialogs_.inform(QStringLiteral("ファイルが見つかりませんでした\r\n"
                                       "変更、削除、移動されている可能性があります"),
                        kTitle);
        return;
    }
    // The smaller count keeps the index valid in both lists. If no row has the name, the group
    // stays shown and nothing is selected.
    const int positions = qMin(visibleList_.count(), lists_.recordListBox().count());
    for (int index = 0; index < positions; ++index) {
        if (visibleList_.entry(index) != fileName) continue;
        visibleList_.selectAfresh(index);
        return;
    }
}

}  // namespace addressbook::finding
