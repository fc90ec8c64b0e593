#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>

#include "addressbook/finding/KeywordSearch.h"
#include "addressbook/finding/RecordSorter.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "store/Record.h"
#include "tests/addressbook/finding/FindingOnPorts.h"
#include "tests/addressbook/support/AddressBookFixture.h"

using addressbook::StartUpResult;
using platform::dialogs::Message;
using platform::dialogs::MessageIcon;
using store::Record;
using testsupport::AddressBookFixture;
using testsupport::SampleRecord;

namespace {

Message SearchMessage(const QString& text) { return {text, u"検索"_qs, MessageIcon::Information}; }

// Find next on the window's ports: the fake window's record list, group box and search row.
class SearchOnPorts : public testsupport::FindingOnPorts {
  protected:
    SearchOnPorts() {
        // Shown and active, so that the search box can take the focus.
        window.windowSurface().show();
        QApplication::setActiveWindow(&window.windowSurface());
    }

    // Stores one record per file name in `group`, with `address` as address line 1.
    void store(int group, const QList<std::pair<QString, QString>>& records) {
        for (const auto& [fileName, address] : records)
            ASSERT_TRUE(
                window.writeRecord(group, fileName, SampleRecord(fileName.mid(3), address)));
    }
    // Shows the group, its folder read again.
    void selectGroup(int group) { window.showGroup(group); }
    void select(const QString& entry) {
        addressbook::window::FileListBox& list = window.recordListBox();
        list.setSelectedIndex(list.indexOf(entry));
    }
    // Types the keyword and presses Enter in the search box; the selected entry, or -1.
    int search(const QString& keyword) {
        window.searchBox().setText(keyword);
        QMetaObject::invokeMethod(&window.searchBox(), "returnPressed");
        return window.recordListBox().selectedIndex();
    }

    addressbook::finding::KeywordSearch keywordSearch{window, window, window, dialogs, visible};
};

// Find next on the running address book, where the history and the sorted list take part.
class KeywordSearchTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(book.start(), StartUpResult::Running); }

    // Stores one record per file name in `group`, with `address` as address line 1.
    void store(int group, const QList<std::pair<QString, QString>>& records) {
        for (const auto& [fileName, address] : records)
            book.writeRecord(group, fileName, SampleRecord(fileName.mid(3), address));
    }

    // Types the keyword and presses Enter in the search box; the selected entry, or -1.
    int search(const QString& keyword) {
        book.form().TextKensaku->setText(keyword);
        QMetaObject::invokeMethod(book.form().TextKensaku, "returnPressed");
        return book.form().FileG->selectedIndex();
    }

    AddressBookFixture book;
};

struct MatchCase {
    const char* keyword;
    const char* text;  // address line 1 of the one other record
    bool found;
};

class KeywordMatch : public SearchOnPorts, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(KeywordMatch, FindsTheRecordWhoseFileHoldsAFormOfTheKeyword) {
    const MatchCase& c = GetParam();
    store(0, {{u"■  A"_qs, QString()}, {u"■  B"_qs, QString::fromUtf8(c.text)}});
    selectGroup(0);
    select(u"■  A"_qs);
    EXPECT_EQ(search(QString::fromUtf8(c.keyword)), c.found ? 1 : 0);
    EXPECT_EQ(dialogs.messages().isEmpty(), c.found);
    EXPECT_TRUE(window.searchBox().hasFocus());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, KeywordMatch,
    ::testing::Values(MatchCase{"山田 東京", "東京都山田町", true},
                      MatchCase{"山田 東京", "大阪府山田町", false},
                      MatchCase{"山田　東京", "東京都山田町", true}, MatchCase{"abc", "ABC", true},
                      MatchCase{"abc", "ａｂｃ", true}, MatchCase{"abc", "Abc", true},
                      MatchCase{"abc", "aBc", false}, MatchCase{"ヤマダ", "やまだ", true},
                      MatchCase{"やまだ", "ヤマダ", true}, MatchCase{"ﾔﾏﾀﾞ", "ヤマダ", true},
                      MatchCase{"ゕ", "ヵ", true},
                      // Spaces and line breaks of the file are left out, across fields too.
                      MatchCase{"東京都港区", "東京都 港区", true},
                      MatchCase{"港区B", "港区", true},
                      MatchCase{"東京 港区 芝", "東京港区芝", false}, MatchCase{"■", "", true}));

TEST_F(SearchOnPorts, TheLineEndsOfAnLfOnlyRecordAreLeftOutOfItsText) {
    Record record = SampleRecord(u"B"_qs, u"東京都港"_qs);
    record.fields[Record::Address2] = u"区芝"_qs;
    ASSERT_TRUE(window.writeRecord(0, u"■  B"_qs, record));
    QFile file(window.recordPath(0, u"■  B"_qs));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray crLf = file.readAll();
    ASSERT_TRUE(file.resize(0));
    file.write(QByteArray(crLf).replace("\r\n", "\n"));
    file.close();
    store(0, {{u"■  A"_qs, QString()}});
    selectGroup(0);
    select(u"■  A"_qs);
    EXPECT_EQ(search(u"港区芝"_qs), 1);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(SearchOnPorts, TheFullWidthSpaceIsShownAsAHalfWidthOne) {
    store(0, {{u"■  A"_qs, u"東京"_qs}});
    search(u"山田　東京"_qs);
    EXPECT_EQ(window.searchBox().text(), u"山田 東京"_qs);
}

TEST_F(KeywordSearchTest, TheWalkStartsAfterTheSelectionWrapsAndEndsThere) {
    store(0, {{u"□  A"_qs, u"x"_qs},
              {u"□  B"_qs, u"x"_qs},
              {u"□  C"_qs, u"x"_qs},
              {u"□  D"_qs, u"x"_qs}});
    book.selectGroup(1);
    book.selectGroup(0);
    book.select(u"□  C"_qs);
    EXPECT_EQ(search(u"x"_qs), 3);
    EXPECT_EQ(search(u"x"_qs), 0);
    EXPECT_EQ(search(u"x"_qs), 1);
    EXPECT_EQ(search(u"x"_qs), 2);
    EXPECT_TRUE(book.dialogs.messages().isEmpty());
    // Only the starting entry holds "C": it is not examined again.
    EXPECT_EQ(search(u"C"_qs), 2);
    EXPECT_EQ(book.dialogs.messages(), QList{SearchMessage(u"検索終了"_qs)});
    // History: found records enter it.
    EXPECT_EQ(book.form().ComboRireki->itemText(0), u"C   [0:ｸﾞﾙｰﾌﾟ 0]"_qs);
}

TEST_F(SearchOnPorts, ASingleRecordWithNothingSelectedEndsAtOnceAndAnEmptyGroupSaysSo) {
    store(0, {{u"■  A"_qs, u"x"_qs}});
    selectGroup(1);
    search(u"x"_qs);
    selectGroup(0);
    search(u"x"_qs);
    search(QString());
    EXPECT_EQ(dialogs.messages(), (QList{SearchMessage(u"このグループには登録がありません"_qs),
                                         SearchMessage(u"検索終了"_qs)}));
    EXPECT_EQ(window.recordListBox().selectedIndex(), -1);
}

TEST_F(SearchOnPorts, AllGroupsVisitsEveryNonEmptyGroupOnceAndEnds) {
    store(2, {{u"■  A"_qs, u"x"_qs}});
    store(40, {{u"■  B"_qs, u"y"_qs}, {u"■  C"_qs, u"y"_qs}});
    window.allGroups = true;
    selectGroup(2);
    select(u"■  A"_qs);
    search(u"y"_qs);
    EXPECT_EQ(window.currentGroup(), 40);
    EXPECT_EQ(window.recordListBox().selectedIndex(), 0);
    search(u"y"_qs);
    EXPECT_EQ(window.recordListBox().selectedIndex(), 1);
    search(u"y"_qs);
    EXPECT_EQ(window.currentGroup(), 40);
    EXPECT_EQ(window.recordListBox().selectedIndex(), 0);
    EXPECT_TRUE(dialogs.messages().isEmpty());

    select(u"■  C"_qs);
    search(u"nowhere"_qs);
    EXPECT_EQ(window.currentGroup(), 40);
    EXPECT_EQ(dialogs.messages(), QList{SearchMessage(u"検索終了"_qs)});
}

TEST_F(SearchOnPorts, AllGroupsFromAnEmptyGroupEndsAfterOneRound) {
    store(5, {{u"■  A"_qs, u"x"_qs}});
    window.allGroups = true;
    selectGroup(3);
    search(u"nowhere"_qs);
    EXPECT_EQ(window.currentGroup(), 3);
    EXPECT_EQ(dialogs.messages(), QList{SearchMessage(u"検索終了"_qs)});
    // Every group empty: the round ends as well.
    QFile::remove(window.recordPath(5, u"■  A"_qs));
    search(u"nowhere"_qs);
    EXPECT_EQ(dialogs.messages().size(), 2);
}

TEST_F(KeywordSearchTest, TheSortedViewIsSearchedInItsOrder) {
    Record late = SampleRecord(u"A"_qs, u"x"_qs), early = SampleRecord(u"B"_qs, u"x"_qs);
    late.fields[Record::Phone1] = u"2"_qs;
    early.fields[Record::Phone1] = u"1"_qs;
    book.writeRecord(0, u"■  A"_qs, late);
    book.writeRecord(0, u"■  B"_qs, early);
    book.selectGroup(1);
    book.selectGroup(0);
    book.form().ComboNarabi->setCurrentIndex(3);
    book.program().sorter().SortRecords();
    search(u"x"_qs);
    EXPECT_EQ(book.form().ListNarabi->currentRow(), 1);
    EXPECT_EQ(book.field(Record::Name1), u"A"_qs);
}

}  // namespace
