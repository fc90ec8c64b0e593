/*
 * Drives the started address book through its group selector and record list, and checks what
 * lands on screen and on disk. Tests put record files straight into a group folder, then select
 * that group so that the list reads them, then choose an entry so that its record fills the
 * fields. Choosing an entry also ties the form to that file and emits entryOpened. The tests share
 * one fixture object holding the running program, and SetUp stops a test whose program did not
 * start.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QScrollBar>

#include "addressbook/window/BusyPointer.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "store/RecordFile.h"
#include "tests/addressbook/support/AddressBookFixture.h"

using addressbook::StartUpResult;
using store::Record;
using testsupport::AddressBookFixture;
using testsupport::SampleRecord;

namespace {

class GroupList : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(book.start(), StartUpResult::Running); }

    // The mark and the two spaces after it take three characters, so mid(3) leaves the name: "■
    // 佐藤" is stored with 佐藤 as its name. A different mark or spacing in fileName would put the
    // wrong text into the record.
    void add(int group, const QString& fileName, const QString& address = QString()) {
        book.writeRecord(group, fileName, SampleRecord(fileName.mid(3), address));
    }

    AddressBookFixture book;
};

TEST_F(GroupList, AGroupShowsItsRecordFilesInNameOrderWithTheirCounts) {
    // The marks and names are written in mixed order, so the sorted list below cannot come from
    // the order of creation. ■ (U+25A0) sorts before □ (U+25A1), which puts checked entries first.
    for (const char* name : {"■  い", "□  あ", "■  う", "■  え", "□  お"})
        add(3, QString::fromUtf8(name));
    // A dot file in the same folder must appear neither among the entries nor in the total, which
    // stays at 5.
    book.temp.write(QStringLiteral("root/drive/Add_Data/Gro3/.hidden"), "x");
    book.selectGroup(3);
    EXPECT_EQ(book.listEntries(), (QStringList{QStringLiteral("■  い"), QStringLiteral("■  う"),
                                               QStringLiteral("■  え"), QStringLiteral("□  あ"),
                                               QStringLiteral("□  お")}));
    EXPECT_EQ(book.countLine(), QStringLiteral("5件(■3件 □2件)"));
    EXPECT_EQ(book.form().FileG->selectedIndex(), -1);

    // An empty group still gets a count line with zeros, and nothing of group 3 is left behind.
    book.selectGroup(4);
    EXPECT_TRUE(book.listEntries().isEmpty());
    EXPECT_EQ(book.countLine(), QStringLiteral("0件(■0件 □0件)"));
}

TEST_F(GroupList, TheGroupDropDownIsNoTallerThanItsDesignHeightAndScrolls) {
    QComboBox& box = *book.form().ComboG;
    ASSERT_EQ(box.count(), 60);
    // The popup has to be open before its window is measured and its scroll bar looked at.
    box.showPopup();
    const QWidget* list = box.view()->window();
    ASSERT_TRUE(list->isVisible());
    EXPECT_LE(list->height(), 385);
    // The lower bound, 192 after integer division, rejects a list that meets the limit by
    // collapsing to a few rows.
    EXPECT_GT(list->height(), 385 / 2);
    EXPECT_TRUE(box.view()->verticalScrollBar()->isVisible());
    box.hidePopup();
}

TEST_F(GroupList, ChoosingAGroupHidesTheSmallPanels) {
    // Two of the six panels are opened, and the loop then requires all six to be hidden.
    book.form().PictureGSubMenu(2)->show();
    book.form().PictureGSubMenu(6)->show();
    book.selectGroup(1);
    for (int panel = 1; panel <= 6; ++panel)
        EXPECT_TRUE(book.form().PictureGSubMenu(panel)->isHidden()) << panel;
}

TEST_F(GroupList, ChoosingAnEntryLoadsTheRecordAndReportsItForTheHistory) {
    add(0, QStringLiteral("■  佐藤"), QStringLiteral("大阪府"));
    add(0, QStringLiteral("■  鈴木"), QStringLiteral("京都府"));
    // Group 0 was already showing when the files were written, so the test goes to another group
    // and back to have the folder read again.
    book.selectGroup(1);
    book.selectGroup(0);
    QStringList opened;
    // Connected after the group changes, so the list holds just what the choice below emits. Entry
    // and group are joined into one string: "■  鈴木" in group 0 becomes "■  鈴木0".
    QObject::connect(
        &book.book().groupSelection(), &addressbook::window::GroupSelection::entryOpened,
        [&](const QString& entry, int group) { opened.append(entry + QString::number(group)); });

    book.select(QStringLiteral("■  鈴木"));
    EXPECT_EQ(book.field(Record::Name1), QStringLiteral("鈴木"));
    EXPECT_EQ(book.field(Record::Address1), QStringLiteral("京都府"));
    EXPECT_EQ(book.editing().currentRecordPath(), book.recordPath(0, QStringLiteral("■  鈴木")));
    // Loading has to end with saving active again, or later edits of this record would not reach
    // its file.
    EXPECT_FALSE(book.editing().saveSuspended());
    EXPECT_EQ(opened, QStringList{QStringLiteral("■  鈴木0")});
}

TEST_F(GroupList, AnEntryWhoseFileHasGoneLeavesTheFieldsAsTheyWere) {
    add(0, QStringLiteral("■  佐藤"), QStringLiteral("大阪府"));
    add(0, QStringLiteral("■  鈴木"), QStringLiteral("京都府"));
    book.selectGroup(1);
    book.selectGroup(0);
    book.select(QStringLiteral("■  佐藤"));
    // The file goes after the list was read, so the entry can still be chosen although there is
    // nothing to load.
    QFile::remove(book.recordPath(0, QStringLiteral("■  鈴木")));

    book.select(QStringLiteral("■  鈴木"));
    EXPECT_EQ(book.field(Record::Name1), QStringLiteral("佐藤"));
    // The path has to stay with the fields: both still belong to 佐藤, so a later edit goes to the
    // record that is on screen.
    EXPECT_EQ(book.editing().currentRecordPath(), book.recordPath(0, QStringLiteral("■  佐藤")));
}

TEST_F(GroupList, AnotherGroupKeepsTheRecordOnScreenAndTheSaveButtonRegistersItThere) {
    add(0, QStringLiteral("■  佐藤"), QStringLiteral("大阪府"));
    book.selectGroup(1);
    book.selectGroup(0);
    book.select(QStringLiteral("■  佐藤"));
    // Changing the group does not reload or clear the form. The target of a registration is the
    // group now shown, so the same record is written to group 5 while the file in group 0 stays.
    book.selectGroup(5);
    EXPECT_EQ(book.field(Record::Name1), QStringLiteral("佐藤"));

    book.editing().RegisterRecord();
    EXPECT_EQ(book.files(5), QStringList{QStringLiteral("■  佐藤")});
    EXPECT_EQ(book.readRecord(5, QStringLiteral("■  佐藤")).fields[Record::Address1],
              QStringLiteral("大阪府"));
    EXPECT_EQ(book.files(0), QStringList{QStringLiteral("■  佐藤")});
}

TEST_F(GroupList, RecordsOpenedUnderTheBusyPointerStayOutOfTheHistory) {
    add(0, QStringLiteral("■  佐藤"));
    book.selectGroup(1);
    book.selectGroup(0);
    int opened = 0;
    QObject::connect(&book.book().groupSelection(),
                     &addressbook::window::GroupSelection::entryOpened, [&] { ++opened; });
    {
        // The block limits the lifetime of the busy pointer: it exists while the entry is chosen
        // and is gone before the checks. The record still loads, but entryOpened is not emitted.
        const addressbook::window::BusyPointer busy(book.form());
        book.select(QStringLiteral("■  佐藤"));
    }
    EXPECT_EQ(book.field(Record::Name1), QStringLiteral("佐藤"));
    EXPECT_EQ(opened, 0);
}

}  // namespace
