/*
 * Checks the history box, whose entries name a record and its group, such as "A   [0:ｸﾞﾙｰﾌﾟ 0]".
 * Opening a record puts its entry at the top, and choosing an entry shows the group and selects
 * the record there, or reports that one of them is missing. The first fixture adds entries by
 * calling the history directly on a plain box; the second lets the running address book add them
 * as records are selected, and also works the box's list with mouse and keyboard.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QListWidget>

#include "addressbook/finding/CheckMarks.h"
#include "addressbook/finding/RecordHistory.h"
#include "addressbook/finding/RecordSorter.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "store/Record.h"
#include "tests/addressbook/finding/FindingOnPorts.h"
#include "tests/addressbook/support/AddressBookFixture.h"
#include "tests/support/UserInput.h"

using addressbook::StartUpResult;
using platform::dialogs::Message;
using platform::dialogs::MessageIcon;
using store::Record;
using testsupport::AddressBookFixture;
using testsupport::SampleRecord;

namespace {

// Text, title and icon are compared together, so a message with the right words under another
// title fails.
Message HistoryMessage(const QString& text) { return {text, u"履歴"_qs, MessageIcon::Information}; }

const Message kMissingRecord = HistoryMessage(
    u"ファイルが見つかりませんでした\r\n変更、削除、移動されている可能性があります"_qs);

// The history on the window's ports: a plain history box, the record files of the group
// folders, and the fake window's group box and record list. Opening an entry selects its
// record in the record list of its group.
class HistoryOnPorts : public testsupport::FindingOnPorts {
  protected:
    // The framework's ASSERT macros cannot be used in a constructor, hence EXPECT. mid(3) drops
    // the mark and two spaces, turning "■  A" into "A".
    HistoryOnPorts() {
        for (const QString& name : {u"■  A"_qs, u"■  B"_qs})
            EXPECT_TRUE(window.writeRecord(0, name, SampleRecord(name.mid(3))));
        EXPECT_TRUE(window.writeRecord(3, u"□  C"_qs, SampleRecord(u"C"_qs)));
        // The base class showed group 0 before these files existed, so it is shown again.
        window.showGroup(0);
    }

    // Setting the index a box already has changes nothing, so the entry chosen this way must not
    // be the current one.
    void choose(const QString& entry) { box.setCurrentIndex(box.findText(entry)); }
    // The entry selected in the record list, empty when none is.
    QString selectedEntry() const {
        const addressbook::window::FileListBox& list = window.recordListBox();
        return list.selectedIndex() < 0 ? QString() : list.entry(list.selectedIndex());
    }

    // Declared before the history, which receives it on construction, and therefore also destroyed
    // after it.
    QComboBox box;
    addressbook::finding::RecordHistory history{box, window, window, dialogs, visible};
};

TEST_F(HistoryOnPorts, AnEntryOpensItsRecordInItsGroupWhateverItsMark) {
    // C goes in first so that A ends on top and choosing C is a real change of the box.
    history.UpdateHistory(u"□  C"_qs, 3);
    history.UpdateHistory(u"■  A"_qs, 0);
    // Checked meanwhile.
    ASSERT_TRUE(QFile::rename(window.recordPath(3, u"□  C"_qs), window.recordPath(3, u"■  C"_qs)));
    // The entry carries no mark, so the record is found although its file has gone from "□" to "■"
    // since.
    choose(u"C   [3:ｸﾞﾙｰﾌﾟ 3]"_qs);
    EXPECT_EQ(window.currentGroup(), 3);
    EXPECT_EQ(selectedEntry(), u"■  C"_qs);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(HistoryOnPorts, ARenamedGroupKeepsOldEntriesThatStillOpenIt) {
    history.UpdateHistory(u"□  C"_qs, 3);
    // Only later entries take the new group name; the old one still leads to the group by its
    // number 3.
    window.groupNames[3] = u"取引先"_qs;
    history.UpdateHistory(u"■  A"_qs, 0);
    choose(u"C   [3:ｸﾞﾙｰﾌﾟ 3]"_qs);
    EXPECT_EQ(window.currentGroup(), 3);
    EXPECT_EQ(selectedEntry(), u"□  C"_qs);
    EXPECT_EQ(history.HistoryEntry(u"□  C"_qs, 3), u"C   [3:取引先]"_qs);
}

TEST_F(HistoryOnPorts, AMissingRecordOrGroupIsReported) {
    history.UpdateHistory(u"■  A"_qs, 0);
    history.UpdateHistory(u"■  B"_qs, 0);
    QFile::remove(window.recordPath(0, u"■  A"_qs));
    // Starting from another group shows that the entry's group is opened even though its record is
    // then not found.
    window.showGroup(3);
    choose(u"A   [0:ｸﾞﾙｰﾌﾟ 0]"_qs);
    EXPECT_EQ(window.currentGroup(), 0);
    EXPECT_EQ(selectedEntry(), QString());

    // Entries from a companion program may name no group.
    for (const QString& entry : {u"X   [75:外]"_qs, u"X"_qs}) {
        // Group number 75 does not exist, and plain "X" has no bracket to read a group from; both
        // get the same report, which quotes the entry.
        box.addItem(entry);
        choose(entry);
    }
    EXPECT_EQ(dialogs.messages(),
              (QList{kMissingRecord,
                     HistoryMessage(u"履歴のグループが見つかりませんでした\r\nX   [75:外]"_qs),
                     HistoryMessage(u"履歴のグループが見つかりませんでした\r\nX"_qs)}));
}

class HistoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(book.start(), StartUpResult::Running);
        for (const QString& name : {u"■  A"_qs, u"■  B"_qs})
            book.writeRecord(0, name, SampleRecord(name.mid(3)));
        book.writeRecord(3, u"□  C"_qs, SampleRecord(u"C"_qs));
        // Group 0 is left and entered again so that its list holds the records just written.
        book.selectGroup(1);
        book.selectGroup(0);
    }

    QStringList history() {
        QStringList entries;
        for (int index = 0; index < book.form().ComboRireki->count(); ++index)
            entries.append(book.form().ComboRireki->itemText(index));
        return entries;
    }

    void choose(const QString& entry) {
        book.form().ComboRireki->setCurrentIndex(book.form().ComboRireki->findText(entry));
    }

    // Chooses an entry as the user does: opens the box's list and clicks the entry or moves
    // to it and presses Enter.
    enum class Choice { Mouse, Enter };
    // Goes through the open list because setting the index in code would do nothing for the top
    // entry, which is already the current one.
    void chooseInList(const QString& entry, Choice how) {
        QComboBox& box = *book.form().ComboRireki;
        const int row = box.findText(entry);
        ASSERT_GE(row, 0) << entry.toStdString();
        testsupport::MouseClick(&box);
        QAbstractItemView& view = *box.view();
        ASSERT_TRUE(view.isVisible());
        const QModelIndex index = box.model()->index(row, 0);
        // Enter takes the row that is current in the list, so the row is set first.
        view.setCurrentIndex(index);
        if (how == Choice::Enter) {
            testsupport::KeyClick(&view, Qt::Key_Return);
        } else {
            // The list ignores the release of the click that opened it.
            testsupport::Wait(QApplication::doubleClickInterval() + 50);
            // visualRect() is in viewport coordinates, so the click goes to the viewport and not
            // to the view.
            testsupport::MouseClick(view.viewport(), Qt::LeftButton, {},
                                    view.visualRect(index).center());
        }
        ASSERT_FALSE(view.isVisible());
    }

    AddressBookFixture book;
};

TEST_F(HistoryTest, OpenedRecordsGoToTheTopOnce) {
    book.select(u"■  A"_qs);
    book.select(u"■  B"_qs);
    book.select(u"■  A"_qs);
    // A was opened twice but is listed once, moved back above B.
    EXPECT_EQ(history(), (QStringList{u"A   [0:ｸﾞﾙｰﾌﾟ 0]"_qs, u"B   [0:ｸﾞﾙｰﾌﾟ 0]"_qs}));
    EXPECT_EQ(book.form().ComboRireki->currentIndex(), 0);
}

// Each entry chosen in the box's list, with the mouse and with Enter, opens what it names; the
// top entry, which is the box's current one, too.
TEST_F(HistoryTest, EveryEntryChosenInTheListOpensItsRecord) {
    struct Case {
        const char* what;
        int groupBefore;
        QString entry;
        int groupAfter;
        QString name1After;  // empty: the record is gone and reported
    };
    // The order matters: both top entry cases need A on top, and opening B or C afterwards moves
    // that entry up.
    const Case cases[] = {
        {"top entry, from another group", 1, u"A   [0:ｸﾞﾙｰﾌﾟ 0]"_qs, 0, u"A"_qs},
        {"top entry, in its own group", 0, u"A   [0:ｸﾞﾙｰﾌﾟ 0]"_qs, 0, u"A"_qs},
        {"middle entry", 1, u"B   [0:ｸﾞﾙｰﾌﾟ 0]"_qs, 0, u"B"_qs},
        {"entry of a renamed group", 0, u"C   [3:ｸﾞﾙｰﾌﾟ 3]"_qs, 3, u"C"_qs},
        {"entry whose record is gone", 3, u"D   [0:ｸﾞﾙｰﾌﾟ 0]"_qs, 0, QString()},
    };
    for (const Choice how : {Choice::Mouse, Choice::Enter}) {
        SCOPED_TRACE(how == Choice::Mouse ? "mouse" : "Enter");
        // Each pass builds the same history again, since the previous one reordered it, renamed
        // group 3 and removed D's file.
        book.form().ComboRireki->clear();
        book.form().ComboG->setItemText(3, u"ｸﾞﾙｰﾌﾟ 3"_qs);
        book.writeRecord(0, u"■  D"_qs, SampleRecord(u"D"_qs));
        book.selectGroup(3);
        book.select(u"□  C"_qs);
        // C was opened under the old group name, so its entry keeps that name after this change.
        book.form().ComboG->setItemText(3, u"取引先"_qs);
        book.selectGroup(0);
        book.select(u"■  B"_qs);
        book.select(u"■  D"_qs);
        // D had to exist to be opened; removing the file directly, and not through the program,
        // leaves its entry in the history.
        QFile::remove(book.recordPath(0, u"■  D"_qs));
        book.select(u"■  A"_qs);
        // The openings C, B, D, A appear here in reverse, the latest on top.
        ASSERT_EQ(history(), (QStringList{u"A   [0:ｸﾞﾙｰﾌﾟ 0]"_qs, u"D   [0:ｸﾞﾙｰﾌﾟ 0]"_qs,
                                          u"B   [0:ｸﾞﾙｰﾌﾟ 0]"_qs, u"C   [3:ｸﾞﾙｰﾌﾟ 3]"_qs}));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            book.selectGroup(c.groupBefore);
            // The fields are emptied so that a name found afterwards comes from the choice and is
            // not left from the previous case.
            book.editing().ClearRecord();
            // Messages pile up over all cases, so each is compared with the list as it was before
            // plus at most one report.
            const QList<Message> before = book.dialogs.messages();
            chooseInList(c.entry, how);
            EXPECT_EQ(book.form().ComboG->currentIndex(), c.groupAfter);
            EXPECT_EQ(book.field(Record::Name1), c.name1After);
            QList<Message> expected = before;
            if (c.name1After.isEmpty()) expected.append(kMissingRecord);
            EXPECT_EQ(book.dialogs.messages(), expected);
            if (!c.name1After.isEmpty()) {
                // Only the start is compared because C may stand there with the new group name.
                EXPECT_TRUE(history().first().startsWith(c.name1After));
            }
        }
    }
}

TEST_F(HistoryTest, ADeletedRecordLeavesTheHistory) {
    book.select(u"■  A"_qs);
    book.select(u"■  B"_qs);
    // The answer is set up before the deletion, which asks for it. B was selected last, so B is
    // the record deleted.
    book.dialogs.answer(platform::dialogs::Answer::Yes);
    book.editing().DeleteRecord();
    EXPECT_FALSE(history().contains(u"B   [0:ｸﾞﾙｰﾌﾟ 0]"_qs));
}

TEST_F(HistoryTest, InTheSortedViewTheEntryIsSelectedInTheSortedListAndSortingAddsNothing) {
    book.program().sorter().SortRecords();
    EXPECT_TRUE(history().isEmpty());
    // Row 1 opens B and row 0 then opens A, so B is in the history but not current, and the
    // selection has to move back to row 1.
    book.form().ListNarabi->setCurrentRow(1);
    book.form().ListNarabi->setCurrentRow(0);
    choose(u"B   [0:ｸﾞﾙｰﾌﾟ 0]"_qs);
    EXPECT_EQ(book.form().ListNarabi->currentRow(), 1);
    EXPECT_EQ(book.field(Record::Name1), u"B"_qs);
}

}  // namespace
