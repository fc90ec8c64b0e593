#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>

#include "addressbook/finding/CheckMarks.h"
#include "addressbook/finding/ConditionCheck.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "addressbook/window/RecordSorting.h"
#include "addressbook/window/VisibleList.h"
#include "store/RecordFile.h"
#include "store/RecordName.h"
#include "tests/addressbook/finding/FindingOnPorts.h"
#include "tests/addressbook/support/AddressBookFixture.h"

using addressbook::StartUpResult;
using addressbook::finding::CheckMarks;
using addressbook::finding::MarkChange;
using store::Record;
using testsupport::AddressBookFixture;
using testsupport::Information;
using testsupport::SampleRecord;
using testsupport::Warning;

namespace {

QStringList Names(std::initializer_list<const char*> names) {
    QStringList list;
    for (const char* name : names) list.append(QString::fromUtf8(name));
    return list;
}

// The check marks on the window's ports.
class MarksOnPorts : public testsupport::FindingOnPorts {
  protected:
    // Stores a record for each file name in group 0 (name 1 is the name part) and shows the
    // group.
    void store(const QStringList& fileNames) {
        for (const QString& fileName : fileNames)
            ASSERT_TRUE(
                window.writeRecord(0, fileName, SampleRecord(store::RecordNameOfFile(fileName))));
        window.showGroup(0);
    }
};

// The check marks on the running address book.
class CheckMarksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(book.start(), StartUpResult::Running);
        marks = &book.program().checkMarks();
    }

    // Stores a record for each file name in group 0 (name 1 is the name part) and shows the
    // group.
    void store(const QStringList& fileNames) {
        for (const QString& fileName : fileNames)
            book.writeRecord(0, fileName, SampleRecord(store::RecordNameOfFile(fileName)));
        book.selectGroup(1);
        book.selectGroup(0);
    }

    // Double-clicks an entry of a list as the user does: press, release, double-click, release.
    void doubleClick(QAbstractItemView& list, int row) {
        const QPointF centre = list.visualRect(list.model()->index(row, 0)).center();
        const QPointF global = list.viewport()->mapToGlobal(centre);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            const bool down = type != QEvent::MouseButtonRelease;
            QMouseEvent event(type, centre, global, Qt::LeftButton,
                              down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(list.viewport(), &event);
        }
    }

    void showSortedList(const QStringList& entries) {
        book.form().ListNarabi->addItems(entries);
        book.form().ListNarabi->show();
        book.form().ListNarabi->doItemsLayout();
    }

    AddressBookFixture book;
    CheckMarks* marks = nullptr;
};

TEST_F(CheckMarksTest, ADoubleClickTogglesTheMarkAndLoadsTheRecordNowAtThatPosition) {
    store(Names({"■  A", "■  B   2", "■  C"}));
    doubleClick(*book.form().FileG, 1);

    EXPECT_EQ(book.files(0), Names({"■  A", "■  C", "□  B   2"}));
    EXPECT_EQ(book.countLine(), QStringLiteral("3件(■2件 □1件)"));
    // The renamed record moved to the end; the position now holds C, which is loaded.
    EXPECT_EQ(book.form().FileG->selectedIndex(), 1);
    EXPECT_EQ(book.field(Record::Name1), QStringLiteral("C"));
    EXPECT_TRUE(book.form().FileG->hasFocus());

    book.select(QStringLiteral("□  B   2"));
    marks->ToggleCheckMark();
    EXPECT_EQ(book.files(0), Names({"■  A", "■  B   2", "■  C"}));
    EXPECT_TRUE(book.dialogs.messages().isEmpty());
}

TEST_F(CheckMarksTest, AnEntryWithNeitherMarkCountsAsUncheckedAndTogglesToChecked) {
    store(Names({"x  A"}));
    EXPECT_EQ(book.countLine(), QStringLiteral("1件(■0件 □1件)"));
    book.select(QStringLiteral("x  A"));
    marks->ToggleCheckMark();
    EXPECT_EQ(book.files(0), Names({"■  A"}));
    EXPECT_EQ(book.countLine(), QStringLiteral("1件(■1件 □0件)"));
}

// Both marks have a file of one record (another program wrote the old name while this one
// renamed it): a toggle keeps the newer text under the new mark and says so.
TEST_F(CheckMarksTest, WhenBothMarkedNamesExistTogglingKeepsTheNewerFile) {
    for (const bool newerIsToggled : {true, false}) {
        SCOPED_TRACE(newerIsToggled);
        store({});
        book.writeRecord(0, QStringLiteral("■  A"), SampleRecord(QStringLiteral("A"), "checked"));
        book.writeRecord(0, QStringLiteral("□  A"), SampleRecord(QStringLiteral("A"), "unchecked"));
        book.temp.makeOld(
            book.recordPath(0, newerIsToggled ? QStringLiteral("□  A") : QStringLiteral("■  A")),
            1);
        book.selectGroup(1);
        book.selectGroup(0);
        book.dialogs.clear();
        book.select(QStringLiteral("■  A"));
        marks->ToggleCheckMark();
        EXPECT_EQ(book.files(0), Names({"□  A"}));
        EXPECT_EQ(book.readRecord(0, QStringLiteral("□  A")).fields[Record::Address1],
                  newerIsToggled ? QStringLiteral("checked") : QStringLiteral("unchecked"));
        EXPECT_EQ(book.countLine(), QStringLiteral("1件(■0件 □1件)"));
        EXPECT_EQ(book.dialogs.messages(),
                  QList{Information(
                      QStringLiteral("同じデータがチェックONとOFFの両方のファイルにありました"
                                     "（別のプログラムが同時に変更したためです）。\r\n"
                                     "新しい方の内容を「□  A」として残しました"))});
        QFile::remove(book.recordPath(0, QStringLiteral("□  A")));
    }
}

TEST_F(MarksOnPorts, TogglingWithoutASelectionAsksForOne) {
    store(Names({"■  A"}));
    marks.ToggleCheckMark();
    EXPECT_EQ(dialogs.messages(),
              QList{Warning(QStringLiteral("チェックするデータを選択して下さい"))});
    EXPECT_EQ(files(), Names({"■  A"}));
}

TEST_F(CheckMarksTest, AFileThatHasGoneOnlyRefreshesTheList) {
    store(Names({"■  A", "■  B"}));
    book.select(QStringLiteral("■  B"));
    QFile::remove(book.recordPath(0, QStringLiteral("■  B")));
    marks->ToggleCheckMark();
    EXPECT_EQ(book.listEntries(), Names({"■  A"}));
    EXPECT_EQ(book.countLine(), QStringLiteral("1件(■1件 □0件)"));
    EXPECT_TRUE(book.dialogs.messages().isEmpty());
}

struct BulkCase {
    const char* name;
    int menuItem;
    QStringList before;
    QStringList after;
};

class BulkMarks : public CheckMarksTest, public ::testing::WithParamInterface<BulkCase> {};

TEST_P(BulkMarks, RenameEveryEntryOfTheGroupAndEmptyTheEditor) {
    const BulkCase& bulk = GetParam();
    store(bulk.before);
    book.select(bulk.before.first());
    ASSERT_FALSE(book.field(Record::Name1).isEmpty());

    book.form().mCheck[bulk.menuItem]->trigger();

    EXPECT_EQ(book.files(0), bulk.after);
    EXPECT_EQ(book.listEntries(), bulk.after);
    EXPECT_TRUE(book.field(Record::Name1).isEmpty());
    EXPECT_EQ(book.form().FileG->selectedIndex(), -1);
    EXPECT_TRUE(book.form().FileG->hasFocus());
    EXPECT_TRUE(book.dialogs.messages().isEmpty());
}

// "x  D" is no record under a mark: "■  D" beside it is another file, which it cannot replace,
// also when the walk made "■  D" from "x  D" before it came to "□  D".
INSTANTIATE_TEST_SUITE_P(
    CheckMenu, BulkMarks,
    ::testing::Values(BulkCase{"CheckAll", 1, Names({"■  B", "■  D", "□  A", "x  D", "x  C"}),
                               Names({"x  D", "■  A", "■  B", "■  C", "■  D"})},
                      BulkCase{"InvertAll", 2,
                               Names({"■  B", "□  D", "□  A", "x  D", "x  C", "■  E   1"}),
                               Names({"■  A", "■  C", "■  D", "□  B", "□  D", "□  E   1"})}),
    [](const auto& info) { return std::string(info.param.name); });

struct PairCase {
    const char* name;
    // The check menu item that runs the mark change on the group shown; for the condition
    // check (3), the field box position and the keyword it runs with.
    int menuItem;
    int field;
    const char* keyword;
    QString kept;  // the mark the records end under
};

class BulkMarksOnPairs : public MarksOnPorts, public ::testing::WithParamInterface<PairCase> {};

// Records D and E have a file under both marks (another program wrote the old name while this
// one renamed it): a bulk mark change keeps the newer file of each under its new mark and says
// so, as the single toggle does.
TEST_P(BulkMarksOnPairs, KeepTheNewerFileOfARecordUnderBothMarks) {
    const PairCase& pair = GetParam();
    store(Names({"■  B"}));
    for (const char* name : {"D", "E"})
        for (const QString& mark : {QStringLiteral("■"), QStringLiteral("□")})
            ASSERT_TRUE(window.writeRecord(0, mark + QStringLiteral("  ") + QString::fromUtf8(name),
                                           SampleRecord(QString::fromUtf8(name), mark)));
    // D's checked file and E's unchecked one are the newer.
    for (const char* older : {"□  D", "■  E"})
        folder.makeOld(window.recordPath(0, QString::fromUtf8(older)), 1);
    window.showGroup(0);

    window.checkMenuItem(pair.menuItem)->trigger();
    if (pair.menuItem == 3) {
        window.conditionFieldBox().setCurrentIndex(pair.field);
        check.TextSearchCheck->setText(QString::fromUtf8(pair.keyword));
        check.CommandSearchCheck->click();
    }

    const QString d = pair.kept + QStringLiteral("  D"), e = pair.kept + QStringLiteral("  E");
    EXPECT_EQ(files().filter(QStringLiteral("D")), QStringList{d});
    EXPECT_EQ(files().filter(QStringLiteral("E")), QStringList{e});
    EXPECT_EQ(store::ReadRecordFile(window.recordPath(0, d)).fields[Record::Address1],
              QStringLiteral("■"));
    EXPECT_EQ(store::ReadRecordFile(window.recordPath(0, e)).fields[Record::Address1],
              QStringLiteral("□"));
    EXPECT_EQ(dialogs.messages(),
              QList{Information(QStringLiteral("同じデータがチェックONとOFFの両方のファイルに"
                                               "ありました（別のプログラムが同時に変更したため"
                                               "です）。\r\n新しい方の内容を次の名前で残しまし"
                                               "た。\r\n\r\n") +
                                d + QStringLiteral("\r\n") + e)});
}

INSTANTIATE_TEST_SUITE_P(
    MarkChanges, BulkMarksOnPairs,
    ::testing::Values(
        PairCase{"CheckAll", 1, 0, "", QStringLiteral("■")},
        PairCase{"InvertAll", 2, 0, "", QStringLiteral("□")},
        // No record holds the keyword: each gets "□", the kept file tested again keeps it.
        PairCase{"ConditionCheck", 3, 0, "無", QStringLiteral("□")},
        // No keyword and every phone number empty: each gets "■".
        PairCase{"ConditionCheckChecking", 3, 7, "", QStringLiteral("■")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckMarksTest, BulkMarksOnAnEmptyGroupChangeNothing) {
    store({});
    marks->CheckAll();
    marks->InvertAllChecks();
    EXPECT_EQ(book.countLine(), QStringLiteral("0件(■0件 □0件)"));
    EXPECT_TRUE(book.dialogs.messages().isEmpty());
}

TEST_F(MarksOnPorts, SetCheckMarkRenamesOnlyFromTheOtherMarkAndRefreshesNothing) {
    store(Names({"□  A", "■  B", "x  C", "■  D", "□  D"}));
    EXPECT_EQ(marks.SetCheckMark(QStringLiteral("■"), QStringLiteral("□  A")), MarkChange::Renamed);
    EXPECT_EQ(marks.SetCheckMark(QStringLiteral("■"), QStringLiteral("■  B")), MarkChange::Skipped);
    EXPECT_EQ(marks.SetCheckMark(QStringLiteral("■"), QStringLiteral("x  C")), MarkChange::Skipped);
    // D has a file under both marks: one of them stays, under the mark given.
    EXPECT_EQ(marks.SetCheckMark(QStringLiteral("□"), QStringLiteral("■  D")),
              MarkChange::KeptNewer);
    EXPECT_EQ(marks.SetCheckMark(QStringLiteral("□"), QStringLiteral("■  B")), MarkChange::Renamed);
    EXPECT_EQ(files(), Names({"x  C", "■  A", "□  B", "□  D"}));
    EXPECT_EQ(window.recordListBox().entries(), Names({"x  C", "■  B", "■  D", "□  A", "□  D"}));
}

TEST_F(CheckMarksTest, TheSortedListKeepsTheToggledEntryInPlace) {
    store(Names({"■  A", "■  B", "■  C"}));
    showSortedList(Names({"■  C", "■  A", "■  B"}));
    doubleClick(*book.form().ListNarabi, 1);

    EXPECT_EQ(book.files(0), Names({"■  B", "■  C", "□  A"}));
    EXPECT_EQ(book.sortedListEntries(), Names({"■  C", "□  A", "■  B"}));
    EXPECT_EQ(book.form().ListNarabi->currentRow(), 1);
    EXPECT_TRUE(book.form().ListNarabi->hasFocus());
    EXPECT_EQ(book.countLine(), QStringLiteral("3件(■2件 □1件)"));
}

// Counts the sorts asked of the sorted list.
struct CountingSorter : addressbook::window::RecordSorting {
    void SortRecords() override { ++sorts; }
    int sorts = 0;
};

TEST_F(MarksOnPorts, WithTheSortedListShownBulkMarksWalkTheRecordListAndSortAgain) {
    store(Names({"□  A", "□  B"}));
    window.sortedListBox().addItems(Names({"□  B"}));
    window.sortedListBox().show();
    CountingSorter sorter;
    visible.setSorting(&sorter);
    marks.CheckAll();
    EXPECT_EQ(files(), Names({"■  A", "■  B"}));
    EXPECT_EQ(sorter.sorts, 1);
}

TEST_F(CheckMarksTest, TheConditionCheckItemOpensItsPanelAtTheFieldBox) {
    book.form().mCheck[3]->trigger();
    EXPECT_TRUE(book.form().PictureGSubMenu(6)->isVisible());
    EXPECT_TRUE(book.form().ComboSearchCheck->hasFocus());
}

// Makes a file immutable, so that the file system refuses to rename it (needs the right to set
// the attribute, as root has).
bool Pin(const QString& file, bool pinned) {
    return QProcess::execute(QStringLiteral("chattr"),
                             {pinned ? QStringLiteral("+i") : QStringLiteral("-i"), file}) == 0;
}

TEST_F(CheckMarksTest, ARefusedRenameIsReportedAndTheOtherEntriesGoOn) {
    store(Names({"□  A", "□  B", "□  C"}));
    const QString pinned = book.recordPath(0, QStringLiteral("□  B"));
    if (!Pin(pinned, true)) GTEST_SKIP() << "files cannot be made immutable here";
    const QString refusal = QStringLiteral(
        "次のデータのチェックを変更できませんでした。\r\n"
        "ファイルが使用中か、書き込みのできない場所にあります。\r\n\r\n□  B");

    marks->CheckAll();
    const QStringList afterCheckAll = book.files(0);
    const QString countAfterCheckAll = book.countLine();
    book.select(QStringLiteral("□  B"));
    marks->ToggleCheckMark();
    const QStringList afterToggle = book.files(0);
    Pin(pinned, false);

    EXPECT_EQ(afterCheckAll, Names({"■  A", "■  C", "□  B"}));
    EXPECT_EQ(countAfterCheckAll, QStringLiteral("3件(■2件 □1件)"));
    EXPECT_EQ(afterToggle, afterCheckAll);
    EXPECT_EQ(book.dialogs.messages(), (QList{Warning(refusal), Warning(refusal)}));
}

}  // namespace
