/*
 * Checks the one interface through which other code reaches the list the user sees, be it the
 * record list or the sorted list laid over it. Three records are written into group 0 and the
 * program is started, so the record list is already filled when a test begins. The tests then
 * switch between the two lists, select entries and walk over them, and look at the record fields
 * and at the signal that reports an opened entry.
 */
#include <gtest/gtest.h>

#include <QListWidget>

#include "addressbook/window/BusyPointer.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "addressbook/window/GroupSelection.h"
#include "addressbook/window/RecordSorting.h"
#include "addressbook/window/VisibleList.h"
#include "store/RecordName.h"
#include "tests/addressbook/support/AddressBookFixture.h"

using addressbook::StartUpResult;
using addressbook::window::VisibleList;
using store::Record;
using testsupport::AddressBookFixture;
using testsupport::SampleRecord;

namespace {

class VisibleListTest : public ::testing::Test {
  protected:
    // The records must be on disk before start(), which fills the list from the folder. The signal
    // is connected afterwards, so `opened` holds just the entries opened by the test itself.
    void SetUp() override {
        // Each address repeats the full file name, for example "住所 ■  青木", so the address field
        // shows which file was loaded.
        for (const char* name : {"■  青木", "□  伊藤", "■  上田"})
            book.writeRecord(0, QString::fromUtf8(name),
                             SampleRecord(store::RecordNameOfFile(QString::fromUtf8(name)),
                                          QStringLiteral("住所 ") + QString::fromUtf8(name)));
        ASSERT_EQ(book.start(), StartUpResult::Running);
        QObject::connect(&book.book().groupSelection(),
                         &addressbook::window::GroupSelection::entryOpened,
                         [this](const QString& entry) { opened.append(entry); });
    }

    VisibleList& list() { return book.book().visibleList(); }

    AddressBookFixture book;
    QStringList opened;
};

// Counts the requests and sorts nothing, so a test that needs entries in the sorted list has to
// add them itself.
struct CountingSorter : addressbook::window::RecordSorting {
    void SortRecords() override { ++sorts; }
    int sorts = 0;
};

TEST_F(VisibleListTest, IsTheRecordListUntilTheSortedListIsShown) {
    EXPECT_EQ(&list().widget(), book.form().FileG);
    // The entries stand in the order of their names, marks included, and not in the order in which
    // they were written: ■ comes before □.
    EXPECT_EQ(list().entries(), (QStringList{"■  上田", "■  青木", "□  伊藤"}));
    EXPECT_EQ(list().checkedEntries(), (QStringList{"■  上田", "■  青木"}));
    EXPECT_EQ(list().filePath("■  青木"), book.recordPath(0, "■  青木"));

    CountingSorter sorter;
    list().setSorting(&sorter);
    // The sorted list is hidden, so the request must not reach the sorter.
    list().SortAgainIfShown();
    EXPECT_EQ(sorter.sorts, 0);

    // The order is the reverse of the one in the record list, and one entry is left out, so the
    // results below cannot come from the wrong list.
    book.form().ListNarabi->addItems({"□  伊藤", "■  青木"});
    book.form().ListNarabi->show();
    EXPECT_EQ(&list().widget(), book.form().ListNarabi);
    EXPECT_EQ(list().entries(), (QStringList{"□  伊藤", "■  青木"}));
    EXPECT_EQ(list().checkedEntries(), QStringList{"■  青木"});
    list().SortAgainIfShown();
    EXPECT_EQ(sorter.sorts, 1);
}

TEST_F(VisibleListTest, SelectingAnEntryLoadsItsRecordAsAClickDoes) {
    list().select(1);
    EXPECT_EQ(book.field(Record::Address1), "住所 ■  青木");
    EXPECT_EQ(opened, QStringList{"■  青木"});

    // Selected again after its file changed on disk: loaded afresh.
    book.writeRecord(0, "■  青木", SampleRecord("青木", "新住所"));
    // Row 1 is already selected, so select() loads nothing and the old address stays.
    // selectAfresh() reads the file even then.
    list().select(1);
    EXPECT_EQ(book.field(Record::Address1), "住所 ■  青木");
    list().selectAfresh(1);
    EXPECT_EQ(book.field(Record::Address1), "新住所");
}

// Unlike select(), a walk does not report its entries as opened. The third entry, marked □, is
// turned down by the first function and so never gets to the second.
TEST_F(VisibleListTest, AWalkLoadsEachWantedRecordUnderTheBusyPointerAndAddsNoHistory) {
    QStringList visited;
    list().walk([](const QString& entry) { return store::IsCheckedFileName(entry); },
                [&](int index, const QString& entry) {
                    EXPECT_TRUE(addressbook::window::BusyPointer::Shown(book.form()));
                    // Joins the index, the entry and the loaded address, so one comparison also
                    // shows that the record was in the fields before the function was called.
                    visited.append(QString::number(index) + u' ' + entry + u' ' +
                                   book.field(Record::Address1));
                });
    EXPECT_EQ(visited, (QStringList{"0 ■  上田 住所 ■  上田", "1 ■  青木 住所 ■  青木"}));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(addressbook::window::BusyPointer::Shown(book.form()));
}

}  // namespace
