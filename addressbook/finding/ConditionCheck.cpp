/*
 * Gives each listed record of the group a check mark that depends on one test: whether the chosen
 * field holds the keyword or, without a keyword, whether that field is empty. RunConditionCheck
 * collects a record's entry and file text in one reused buffer, lets ConditionFieldLine cut the
 * tested part out of it and passes the resulting mark to CheckMarks, which renames the file. The
 * record on screen has to be put away before the first rename; the sync, the list refresh and the
 * reports wait until the last one.
 */
#include "addressbook/finding/ConditionCheck.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

#include "addressbook/finding/CheckMarks.h"
#include "addressbook/finding/SearchKeyword.h"
#include "addressbook/window/BusyPointer.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/FormDesign.h"
#include "addressbook/window/RecordFileChanges.h"
#include "addressbook/window/RecordLists.h"
#include "addressbook/window/SmallPanels.h"
#include "addressbook/window/VisibleList.h"
#include "addressbook/window/WindowSurfaces.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/text/TextFile.h"
#include "platform/text/TextLines.h"
#include "platform/widgets/Twips.h"
#include "store/RecordFile.h"
#include "store/RecordName.h"

namespace addressbook::finding {
namespace {

using platform::widgets::TwipsRect;

constexpr int kConditionPanel = window::design::panel::kConditionCheck;
const QString kTitle = QStringLiteral("条件チェック");

// Lines of the record text (the entry's line 0 followed by the file's lines) that the field
// choices 1 to 21 test; choice 0 tests the whole text.
constexpr int kAddressLine = 1, kPhoneLine = 6, kMemo1Line = 22, kMemo2Line = 23;
constexpr int kFieldLines[] = {-1, 21, 0,          kAddressLine, 3,  4,  5,  kPhoneLine,
                               8,  9,  kMemo1Line, kMemo2Line,   10, 11, 13, 14,
                               15, 16, 17,         18,           19, 20};

}  // namespace

ConditionCheck::ConditionCheck(window::SmallPanels& panels, window::RecordLists& lists,
                               window::WindowSurfaces& surfaces,
                               platform::dialogs::Dialogs& dialogs,
                               window::RecordFileChanges& changes, window::VisibleList& visibleList,
                               CheckMarks& marks)
    : panels_(panels),
      lists_(lists),
      surfaces_(surfaces),
      dialogs_(dialogs),
      changes_(changes),
      visibleList_(visibleList),
      marks_(marks) {
    // Must come first: it creates the button that is connected next.
    buildPanel();
    connect(CommandSearchCheck, &QPushButton::clicked, this, &ConditionCheck::RunConditionCheck);
}

// The new widgets are children of the panel, which deletes them; the public pointers are valid
// only while the panel lives.
void ConditionCheck::buildPanel() {
    QWidget* panel = panels_.PictureGSubMenu(kConditionPanel);
    auto* keywordLabel = new QLabel(QStringLiteral("条件キーワード"), panel);
    keywordLabel->setGeometry(TwipsRect(120, 1440, 3000, 270));
    TextSearchCheck = new QLineEdit(panel);
    TextSearchCheck->setObjectName(QStringLiteral("TextSearchCheck"));
    TextSearchCheck->setGeometry(TwipsRect(120, 1720, 3000, 330));
    CommandSearchCheck = new QPushButton(QStringLiteral("実行"), panel);
    CommandSearchCheck->setObjectName(QStringLiteral("CommandSearchCheck"));
    CommandSearchCheck->setGeometry(TwipsRect(1800, 2160, 1320, 420));
    auto* explanation =
        new QLabel(QStringLiteral("選択した項目内にキーワードを含むデータのみを■（チェックON）、"
                                  "含まないデータは□（チェックOFF）にします"),
                   panel);
    explanation->setWordWrap(true);
    explanation->setGeometry(TwipsRect(120, 2700, 3000, 1200));
    // The field box and its label, made with the panel, take their places in it.
    panels_.conditionFieldBox().setGeometry(TwipsRect(120, 1000, 3000, 330));
}

QString ConditionCheck::ConditionFieldLine(QStringView recordText, int position) {
    // A box without a selection gives -1, which tests the whole text as choice 0 does.
    if (position <= 0 || position >= int(std::size(kFieldLines))) return recordText.toString();
    std::vector<QStringView> lines;
    platform::text::LineCursor cursor(recordText);
    for (QStringView line; cursor.next(line);) lines.push_back(line);
    const int count = int(lines.size());
    // A record with fewer lines yields an empty field here instead of an index past the end.
    auto line = [&lines, count](int index) { return index < count ? lines[index] : QStringView(); };

    const int wanted = kFieldLines[position];
    // The address halves are joined directly, so that a keyword running over the line break is
    // found. The phones get a space between them, so that the end of one and the start of the
    // other do not read as one number.
    if (wanted == kAddressLine) return line(1).toString().append(line(2));
    if (wanted == kPhoneLine) return line(6).toString().append(u' ').append(line(7));
    if (wanted != kMemo1Line && wanted != kMemo2Line) return line(wanted).toString();
    if (count < kMemo2Line + 1) return line(wanted).toString();

    // Memo 1 ends at the memo-2 marker; every line after it belongs to line 23.
    QString folded = line(wanted).toString();
    bool afterMarker = false;
    for (int index = kMemo2Line; index < count; ++index) {
        if (lines[index] == store::kMemo2Marker) {
            afterMarker = true;
            continue;
        }
        if (afterMarker == (wanted == kMemo2Line)) {
            folded += u' ';
            folded += lines[index];
        }
    }
    return folded;
}

void ConditionCheck::RunConditionCheck() {
    window::FileListBox& records = lists_.recordListBox();
    if (records.count() == 0) {
        dialogs_.inform(QStringLiteral("このグループには登録がありません"), kTitle);
        return;
    }
    TextSearchCheck->setText(SearchKeyword::WithHalfWidthSpaces(TextSearchCheck->text()));
    const SearchKeyword keyword(TextSearchCheck->text());
    const int position = panels_.conditionFieldBox().currentIndex();

    QStringList refused;
    QStringList kept;
    {
        const window::BusyPointer busy(surfaces_.windowSurface());
        // Renaming may change the file of the record on screen: the emptied editor belongs to
        // no file, so that typing into it stores nothing under an old name.
        changes_.putAwayRecordOnScreen();
        // A copy of the names, so the renames below do not disturb the loop.
        const QStringList entries = visibleList_.entries().mid(0, records.count());
        const platform::system::FolderReader folder(visibleList_.folder());
        for (const QString& entry : entries) {
            recordText_.truncate(0);
            AppendWithoutSpaces(entry, recordText_);
            AppendWithoutSpaces(reader_.read(folder, entry), recordText_);
            const QString tested = ConditionFieldLine(recordText_, position);
            // Spaces are removed before the emptiness test because folding adds them: two empty
            // phone lines arrive here as " ".
            const bool checked = keyword.isEmpty() ? QString(tested).remove(u' ').isEmpty()
                                                   : keyword.foundIn(tested);
            const QString mark = checked ? store::kCheckedMark : store::kUncheckedMark;
            // If both "□  A" and "■  A" exist and the first becomes checked, the newer file stays
            // as "■  A" and that name goes into the kept list. The loop still reaches the old
            // entry "■  A" and tests the surviving file under it.
            const MarkChange change = marks_.SetCheckMark(mark, entry);
            if (change == MarkChange::Refused) refused.append(entry);
            if (change == MarkChange::KeptNewer) kept.append(mark + entry.mid(1));
            // A kept file tested again under its new name may change its mark once more.
            if (change == MarkChange::Renamed && kept.removeOne(entry))
                kept.append(mark + entry.mid(1));
        }
        // The renames are made lasting once, not one by one.
        platform::text::SyncFileSystemOf(records.path());
        changes_.refreshRecordList();
        visibleList_.SortAgainIfShown();
        panels_.PictureGSubMenu(kConditionPanel)->hide();
    }
    // Reported after the block, when the busy pointer object is gone.
    if (!refused.isEmpty()) marks_.ReportRefusedRenames(refused);
    if (!kept.isEmpty()) marks_.ReportKeptNewer(kept);
}

}  // namespace addressbook::finding
