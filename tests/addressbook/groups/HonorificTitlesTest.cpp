/*
 * Drives the honorific title panel of a started program through its text box and buttons, then
 * compares the two title lists, the record files on disk and the messages shown. Buttons 8 and 9
 * add and remove a list entry, while 1 and 2 write the typed title into title 1 or title 2 of
 * stored records. The tests share `book`, which holds the running program, and `titles`, a pointer
 * into it that has to be fetched again after a restart. An answer must be queued before the press
 * that asks for it, because the whole dialogue runs inside the click.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "addressbook/groups/GroupMaintenance.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "tests/addressbook/support/AddressBookFixture.h"
#include "tests/support/FileSystemSyncs.h"

using addressbook::StartUpResult;
using addressbook::groups::HonorificTitles;
using addressbook::window::kMainCaption;
using platform::dialogs::Answer;
using platform::dialogs::Message;
using platform::dialogs::MessageButtons;
using platform::dialogs::MessageIcon;
using store::Record;
using testsupport::AddressBookFixture;
using testsupport::Information;
using testsupport::SampleRecord;
using testsupport::Warning;

namespace {

// The order counts: the lists are compared entry by entry, and new titles are expected after these
// four.
const QStringList kDefaults{"様", "御中", "殿", "宛"};

class HonorificTitlesTest : public ::testing::Test {
  protected:
    // The start is asserted first, since `titles` points into the running program. Triggering the
    // menu action opens the title panel, so each test begins with it on screen.
    void SetUp() override {
        ASSERT_EQ(book.start(), StartUpResult::Running);
        titles = &book.program().groups().titles();
        book.form().mGroA[2]->trigger();
    }

    // Reads the items from the combo box itself, so a change that reached the settings but not the
    // form would show up as a difference.
    QStringList list(int box) {
        QStringList items;
        for (int index = 0; index < book.form().ComboKEISYOU(box)->count(); ++index)
            items.append(book.form().ComboKEISYOU(box)->itemText(index));
        return items;
    }
    // The text goes in first because the click works on what the box holds at that moment. The
    // click returns after its messages were answered, so results can be checked on the next line.
    void press(int button, const QString& title) {
        titles->TextKEISYOUop->setText(title);
        titles->CommandKEISYOUop(button)->click();
    }
    // Group 0 only. A file that cannot be opened reads as an empty array.
    QByteArray bytes(const QString& entry) const {
        QFile file(book.recordPath(0, entry));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    AddressBookFixture book;
    // Belongs to the program that is running now. A restart makes the old value useless, so the
    // restart test sets it again before pressing more buttons.
    HonorificTitles* titles = nullptr;
};

// The shown record carries the very title that is later removed from the lists. This tells the
// list of choices apart from the titles in records, which must not follow it.
TEST_F(HonorificTitlesTest, AddedAndRemovedTitlesChangeBothListsButNoShownOrStoredTitle) {
    Record record = SampleRecord(QStringLiteral("山田"));
    record.title1 = QStringLiteral("殿");
    book.writeRecord(0, QStringLiteral("■  山田"), record);
    // The record was written straight to disk, so the test leaves the group and returns to it to
    // have the file listed before selecting it.
    book.selectGroup(1);
    book.selectGroup(0);
    book.select(QStringLiteral("■  山田"));
    const QByteArray stored = bytes(QStringLiteral("■  山田"));
    book.form().mGroA[2]->trigger();
    EXPECT_TRUE(book.form().PictureGSubMenu(5)->isVisible());

    // Three presses for each button: a title that works, the same title again, and an empty one.
    // Only the first of each three changes the lists; the others end in a warning.
    press(8, QStringLiteral("先生"));
    press(8, QStringLiteral("先生"));
    press(8, QString());
    press(9, QStringLiteral("殿"));
    press(9, QStringLiteral("殿"));
    press(9, QString());
    // 先生 is appended behind 宛 and 殿 then drops out of the middle, with the order of the rest kept.
    const QStringList expected{"様", "御中", "宛", "先生"};
    EXPECT_EQ(list(0), expected);
    EXPECT_EQ(list(1), expected);
    // The box still shows 殿 although its list no longer offers it.
    EXPECT_EQ(book.form().titleText(0), QStringLiteral("殿"));
    EXPECT_EQ(bytes(QStringLiteral("■  山田")), stored);
    EXPECT_EQ(book.dialogs.messages(),
              (QList{Information(QStringLiteral("先生 を登録しました")),
                     Warning(QStringLiteral("すでに登録されています")),
                     Warning(QStringLiteral("追加する敬称を入力してください")),
                     Information(QStringLiteral("殿 を削除しました")),
                     Warning(QStringLiteral("登録されていません")),
                     Warning(QStringLiteral("削除する敬称を入力してください"))}));
}

// Two restarts: the first finds five titles and keeps them, the second finds none and falls back
// to the four defaults.
TEST_F(HonorificTitlesTest, TheListSurvivesARestartAndAnEmptyListBringsBackTheDefaults) {
    press(8, QStringLiteral("先生"));
    book.close();
    ASSERT_EQ(book.restart(), StartUpResult::Running);
    EXPECT_EQ(list(0), (QStringList{"様", "御中", "殿", "宛", "先生"}));
    EXPECT_EQ(list(1), list(0));

    titles = &book.program().groups().titles();
    // The loop runs over a copy of the items taken once, so removing titles from the box does not
    // disturb it.
    for (const QString& title : list(0)) press(9, title);
    EXPECT_TRUE(list(0).isEmpty());
    book.close();
    ASSERT_EQ(book.restart(), StartUpResult::Running);
    EXPECT_EQ(list(0), kDefaults);
    EXPECT_EQ(list(1), kDefaults);
}

// Group 0 holds two checked records and an unchecked one between them. The first change takes the
// checked ones only, the second takes all three.
TEST_F(HonorificTitlesTest, ABulkChangeWritesTheTypedTitleIntoTheChosenRecordsAndEmptiesTheEditor) {
    book.writeRecord(0, QStringLiteral("■  青木"), SampleRecord(QStringLiteral("青木")));
    book.writeRecord(0, QStringLiteral("□  伊藤"), SampleRecord(QStringLiteral("伊藤")));
    book.writeRecord(0, QStringLiteral("■  上田"), SampleRecord(QStringLiteral("上田")));
    book.selectGroup(1);
    book.selectGroup(0);
    const QByteArray unchecked = bytes(QStringLiteral("□  伊藤"));

    // Option 0 limits the change to checked records, and button 2 picks title 2.
    titles->OptionKEISYOUop[0]->setChecked(true);
    book.dialogs.answer(Answer::Yes);
    press(2, QStringLiteral("先輩"));
    EXPECT_EQ(book.dialogs.messages(),
              (QList{Message{QStringLiteral("このグループの氏名2の敬称の一括変更を実行しますか?"),
                             kMainCaption, MessageIcon::None, MessageButtons::YesNo, Answer::Yes},
                     Message{QStringLiteral("一括変更が完了しました"), kMainCaption,
                             MessageIcon::None, MessageButtons::Ok, Answer::Ok}}));
    // Title 1 must still be the 様 of the sample record: a change of one title leaves the other
    // alone.
    for (const char* entry : {"■  青木", "■  上田"}) {
        const Record changed = book.readRecord(0, QString::fromUtf8(entry));
        EXPECT_EQ(changed.title2, QStringLiteral("先輩")) << entry;
        EXPECT_EQ(changed.title1, QStringLiteral("様")) << entry;
    }
    // Compared byte for byte, so even rewriting the unchecked record in another form would fail.
    EXPECT_EQ(bytes(QStringLiteral("□  伊藤")), unchecked);
    // A title used in a bulk change does not become a list entry.
    EXPECT_EQ(list(1), kDefaults);
    // The editor and the selection are emptied and the panel is closed, so no old title stays on
    // screen that a later save could write back.
    EXPECT_EQ(book.field(Record::Name1), QString());
    EXPECT_EQ(book.form().FileG->selectedIndex(), -1);
    EXPECT_FALSE(book.form().PictureGSubMenu(5)->isVisible());

    // All records, title 1.
    titles->OptionKEISYOUop[1]->setChecked(true);
    // The first change closed the panel, so it is opened again before the next press.
    book.form().mGroA[2]->trigger();
    book.dialogs.answer(Answer::Yes);
    press(1, QStringLiteral("御中"));
    for (const QString& entry : book.files(0))
        EXPECT_EQ(book.readRecord(0, entry).title1, QStringLiteral("御中")) << entry.toStdString();
}

// The changed records are lasting before the user is told that the change is complete: the data's
// file system is synced after the last record took its new title, before the message.
TEST_F(HonorificTitlesTest, ABulkChangeIsLastingBeforeItIsReportedComplete) {
    if (!testsupport::FileSystemSyncs::Watched())
        GTEST_SKIP() << "the file system's syncs are watched on Linux only";
    // The names serve as person names too: `mid(3)` drops the mark and the two spaces after it.
    const QStringList entries{QStringLiteral("■  青木"), QStringLiteral("■  上田")};
    for (const QString& entry : entries) book.writeRecord(0, entry, SampleRecord(entry.mid(3)));
    book.selectGroup(1);
    book.selectGroup(0);
    titles->OptionKEISYOUop[1]->setChecked(true);
    book.dialogs.answer(Answer::Yes);

    bool lastingBeforeTold = false;
    // The callback runs at a sync while the change is still under way. It reads the records back
    // from disk and looks at the messages shown so far.
    const testsupport::FileSystemSyncs syncs([&] {
        // The question is the first message, so more than one means the completion message is
        // already out.
        const bool told = book.dialogs.messages().size() > 1;
        const bool allChanged = std::all_of(entries.begin(), entries.end(), [&](const QString& e) {
            return book.readRecord(0, e).title2 == QStringLiteral("先輩");
        });
        // Set and not cleared again: one sync that comes after the last record and before the
        // message is enough.
        if (!told && allChanged) lastingBeforeTold = true;
    });
    press(2, QStringLiteral("先輩"));
    // `value(1)` gives an empty string when there is no second message, so the assertion fails
    // instead of reading past the end.
    ASSERT_EQ(book.dialogs.messageTexts().value(1), QStringLiteral("一括変更が完了しました"));
    EXPECT_TRUE(lastingBeforeTold);
}

// Three presses, each stopped one step later: no title, then no option, then the answer No. The
// first press lacks the option as well but only the title is complained about, which fixes the
// order of the checks.
TEST_F(HonorificTitlesTest, ABulkChangeWithoutATitleOrAnOptionOrAnsweredNoChangesNothing) {
    book.writeRecord(0, QStringLiteral("■  青木"), SampleRecord(QStringLiteral("青木")));
    const QByteArray before = bytes(QStringLiteral("■  青木"));
    press(1, QString());
    press(1, QStringLiteral("先輩"));
    titles->OptionKEISYOUop[1]->setChecked(true);
    book.dialogs.answer(Answer::No);
    press(1, QStringLiteral("先輩"));
    EXPECT_EQ(book.dialogs.messageTexts(),
              (QStringList{"変更する敬称を入力してください", "変更方式を選択して下さい",
                           "このグループの氏名1の敬称の一括変更を実行しますか?"}));
    EXPECT_EQ(book.dialogs.messages()[0],
              Warning(QStringLiteral("変更する敬称を入力してください")));
    // None of the three presses touched the record, and the panel stays open so that the user can
    // correct the input.
    EXPECT_EQ(bytes(QStringLiteral("■  青木")), before);
    EXPECT_TRUE(book.form().PictureGSubMenu(5)->isVisible());
}

}  // namespace
