#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QListWidget>

#include "addressbook/finding/CheckMarks.h"
#include "addressbook/finding/RecordHistory.h"
#include "addressbook/finding/RecordSorter.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "store/Record.h"
#include "tests/addressbook/support/AddressBookFixture.h"

using addressbook::StartUpResult;
using platform::dialogs::Message;
using platform::dialogs::MessageIcon;
using store::Record;
using testsupport::AddressBookFixture;
using testsupport::SampleRecord;

namespace {

Message HistoryMessage(const QString& text) { return {text, u"履歴"_qs, MessageIcon::Information}; }

class HistoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(book.start(), StartUpResult::Running);
        for (const QString& name : {u"■  A"_qs, u"■  B"_qs})
            book.writeRecord(0, name, SampleRecord(name.mid(3)));
        book.writeRecord(3, u"□  C"_qs, SampleRecord(u"C"_qs));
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

    AddressBookFixture book;
};

TEST_F(HistoryTest, OpenedRecordsGoToTheTopOnce) {
    book.select(u"■  A"_qs);
    book.select(u"■  B"_qs);
    book.select(u"■  A"_qs);
    EXPECT_EQ(history(), (QStringList{u"A   [0:ｸﾞﾙｰﾌﾟ 0]"_qs, u"B   [0:ｸﾞﾙｰﾌﾟ 0]"_qs}));
    EXPECT_EQ(book.form().ComboRireki->currentIndex(), 0);
}

TEST_F(HistoryTest, AnEntryOpensItsRecordInItsGroupWhateverItsMark) {
    book.selectGroup(3);
    book.select(u"□  C"_qs);
    book.selectGroup(0);
    book.select(u"■  A"_qs);
    book.selectGroup(3);
    book.program().checkMarks().CheckAll();
    book.selectGroup(0);

    choose(u"C   [3:ｸﾞﾙｰﾌﾟ 3]"_qs);
    EXPECT_EQ(book.form().ComboG->currentIndex(), 3);
    EXPECT_EQ(book.form().FileG->selectedIndex(), 0);
    EXPECT_EQ(book.field(Record::Name1), u"C"_qs);
    EXPECT_EQ(history().first(), u"C   [3:ｸﾞﾙｰﾌﾟ 3]"_qs);
    EXPECT_TRUE(book.dialogs.messages().isEmpty());
}

TEST_F(HistoryTest, ARenamedGroupKeepsOldEntriesThatStillOpenIt) {
    book.selectGroup(3);
    book.select(u"□  C"_qs);
    book.form().ComboG->setItemText(3, u"取引先"_qs);
    book.selectGroup(0);
    book.select(u"■  A"_qs);
    choose(u"C   [3:ｸﾞﾙｰﾌﾟ 3]"_qs);
    EXPECT_EQ(book.form().ComboG->currentIndex(), 3);
    EXPECT_EQ(book.field(Record::Name1), u"C"_qs);
    EXPECT_EQ(history(),
              (QStringList{u"C   [3:取引先]"_qs, u"A   [0:ｸﾞﾙｰﾌﾟ 0]"_qs, u"C   [3:ｸﾞﾙｰﾌﾟ 3]"_qs}));
}

TEST_F(HistoryTest, AMissingRecordOrGroupIsReportedAndADeletedOneLeaves) {
    book.select(u"■  A"_qs);
    book.select(u"■  B"_qs);
    QFile::remove(book.recordPath(0, u"■  A"_qs));
    book.selectGroup(3);
    choose(u"A   [0:ｸﾞﾙｰﾌﾟ 0]"_qs);
    EXPECT_EQ(book.form().ComboG->currentIndex(), 0);

    // Entries from a companion program may name no group.
    for (const QString& entry : {u"X   [75:外]"_qs, u"X"_qs}) {
        book.form().ComboRireki->addItem(entry);
        choose(entry);
    }
    EXPECT_EQ(book.dialogs.messages(),
              (QList{HistoryMessage(u"ファイルが見つかりませんでした\r\n"
                                    "変更、削除、移動されている可能性があります"_qs),
                     HistoryMessage(u"履歴のグループが見つかりませんでした\r\nX   [75:外]"_qs),
                     HistoryMessage(u"履歴のグループが見つかりませんでした\r\nX"_qs)}));

    book.select(u"■  B"_qs);
    book.dialogs.answer(platform::dialogs::Answer::Yes);
    book.editing().DeleteRecord();
    EXPECT_FALSE(history().contains(u"B   [0:ｸﾞﾙｰﾌﾟ 0]"_qs));
}

TEST_F(HistoryTest, InTheSortedViewTheEntryIsSelectedInTheSortedListAndSortingAddsNothing) {
    book.program().sorter().SortRecords();
    EXPECT_TRUE(history().isEmpty());
    book.form().ListNarabi->setCurrentRow(1);
    book.form().ListNarabi->setCurrentRow(0);
    choose(u"B   [0:ｸﾞﾙｰﾌﾟ 0]"_qs);
    EXPECT_EQ(book.form().ListNarabi->currentRow(), 1);
    EXPECT_EQ(book.field(Record::Name1), u"B"_qs);
}

}  // namespace
