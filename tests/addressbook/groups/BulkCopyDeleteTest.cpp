/*
 * Checks the two panels that copy or delete many records of a group at once, along with the
 * messages they show and the files and pictures they leave behind. One fixture sets the panels on
 * the test window's ports with a small stock of records in groups 0 and 1; the other opens them in
 * a started address book to see the list, the counts and the focus. A run opens the panel, chooses
 * an option and presses the button, and the answer to the question has to be given beforehand.
 * Results are mostly read back from the group folders, not from the panels.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include "addressbook/groups/GroupMaintenance.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "addressbook/window/RecordSorting.h"
#include "addressbook/window/VisibleList.h"
#include "store/PicturePath.h"
#include "tests/addressbook/groups/GroupsOnPorts.h"
#include "tests/addressbook/support/AddressBookFixture.h"

using addressbook::StartUpResult;
using addressbook::groups::BulkCopyPanel;
using addressbook::groups::BulkDeletePanel;
using addressbook::window::kMainCaption;
using platform::dialogs::Answer;
using platform::dialogs::Message;
using platform::dialogs::MessageButtons;
using platform::dialogs::MessageIcon;
using store::Record;
using testsupport::AddressBookFixture;
using testsupport::SampleRecord;
using testsupport::Warning;

namespace {

// Entries as the lists show them: a mark, two spaces and the name. kAoki and kOldAoki are the same
// name under different marks, which the panels must treat as one record.
const QString kAoki = QStringLiteral("■  青木"), kIto = QStringLiteral("□  伊藤"),
              kUeda = QStringLiteral("■  上田"), kOldAoki = QStringLiteral("□  青木");

Message AskedWithoutIcon(const QString& text) {
    return {text, kMainCaption, MessageIcon::None, MessageButtons::YesNo, Answer::Yes};
}
Message Told(const QString& text) {
    return {text, kMainCaption, MessageIcon::None, MessageButtons::Ok, Answer::Ok};
}

const QString kCopyQuestion = QStringLiteral(
    "一括コピーを実行します。すでにコピー先に同じお名前のデータが存在する場合は上書きコピーされま"
    "す。\r\nコピーを実行しますか？");
const QString kDeleteQuestion = QStringLiteral("一括削除を実行しますか？");

// Makes a file or folder immutable (needs the right to set the attribute, as root has).
bool Pin(const QString& path, bool pinned) {
    // execute() returns a negative number when the program is missing or crashes, so only 0 counts
    // as success. A system without the command thus gives false and the test that needs it is
    // skipped.
    return QProcess::execute(QStringLiteral("chattr"),
                             {pinned ? QStringLiteral("+i") : QStringLiteral("-i"), path}) == 0;
}

// Counts the requests and sorts nothing, so a test can tell that a new sort was asked for without
// depending on the real sorter.
struct CountingSorter : addressbook::window::RecordSorting {
    void SortRecords() override { ++sorts; }
    int sorts = 0;
};

// The copy and delete panels on the window's ports. Group 0 holds ■ 青木 and □ 伊藤 with
// pictures and ■ 上田 without; group 1 holds □ 青木 with an older picture and an older picture
// of 上田.
class BulkOnPorts : public testsupport::GroupsOnPorts {
  protected:
    void SetUp() override {
        // The second argument ends up in the first address line. "新" here and "旧" in group 1 later
        // show which of the two records survived a copy.
        ASSERT_TRUE(window.writeRecord(0, kAoki,
                                       SampleRecord(QStringLiteral("青木"), QStringLiteral("新"))));
        ASSERT_TRUE(window.writeRecord(0, kIto, SampleRecord(QStringLiteral("伊藤"))));
        ASSERT_TRUE(window.writeRecord(0, kUeda, SampleRecord(QStringLiteral("上田"))));
        ASSERT_TRUE(window.writeRecord(1, kOldAoki,
                                       SampleRecord(QStringLiteral("青木"), QStringLiteral("旧"))));
        // Short texts take the place of image data; they only have to tell the pictures apart.
        ASSERT_TRUE(writePicture(0, kAoki, "new Aoki"));
        ASSERT_TRUE(writePicture(0, kIto, "Ito"));
        ASSERT_TRUE(writePicture(1, kOldAoki, "old Aoki"));
        ASSERT_TRUE(writePicture(1, kUeda, "old Ueda"));
        // Comes last, so that the list is read with all three records in place and the log starts
        // without a later refresh.
        window.showGroup(0);
    }

    QString address1(int group, const QString& entry) const {
        // Reads the record from disk, so a test sees what was stored and not what a panel or the
        // window holds.
        return store::ReadRecordFile(window.recordPath(group, entry)).fields[Record::Address1];
    }
    // Opens the copy panel and runs it into `target` with an option (-1: none chosen).
    void copyInto(int target, int option) {
        copy.OpenCopyPanel();
        // Option 0 takes the checked records and option 1 takes all. With -1 nothing is touched,
        // which does not clear an earlier choice.
        if (option >= 0) copy.OptionGCopy[option]->setChecked(true);
        // The target is set after opening, because a newly opened panel stands at group 0, which
        // is also the source in these tests.
        copy.ComboGCopy->setCurrentIndex(target);
        copy.CommandGCopy->click();
    }
    void deleteWith(int option) {
        remove.OpenDeletePanel();
        if (option >= 0) remove.OptionGDel[option]->setChecked(true);
        remove.CommandGDel->click();
    }

    // Declared before the delete panel, which receives it in its constructor; members are built in
    // the order of their declaration.
    addressbook::window::VisibleList visible{window, window.windowSurface()};
    BulkCopyPanel copy{window, window, window, context};
    BulkDeletePanel remove{window, window, window, window, context, visible};
};

TEST_F(BulkOnPorts, CheckedRecordsReplaceTheTargetsRecordOfTheSameNameWithTheirPictures) {
    copy.OpenCopyPanel();
    QStringList targets;
    for (int index = 0; index < copy.ComboGCopy->count(); ++index)
        targets.append(copy.ComboGCopy->itemText(index));
    EXPECT_EQ(targets, window.groupNames);
    EXPECT_EQ(copy.ComboGCopy->currentIndex(), 0);

    dialogs.answer(Answer::Yes);
    copyInto(1, 0);
    EXPECT_EQ(dialogs.messages(), (QList{AskedWithoutIcon(kCopyQuestion),
                                         Told(QStringLiteral("一括コピーが完了しました"))}));
    // The target's "□  青木" has given way to "■  青木", so the name is there once. 伊藤 is unchecked
    // and option 0 left it out.
    EXPECT_EQ(files(1), (QStringList{kUeda, kAoki}));
    EXPECT_EQ(address1(1, kAoki), QStringLiteral("新"));
    // The picture was stored under the entry with the other mark and is read here under the
    // checked one, so both marks lead to the same picture.
    EXPECT_EQ(picture(1, kAoki), "new Aoki");
    // 上田 has no picture of its own: the target's stays.
    EXPECT_EQ(picture(1, kUeda), "old Ueda");
    EXPECT_EQ(picture(1, kIto), "(none)");
    EXPECT_EQ(files(0), (QStringList{kUeda, kAoki, kIto}));
    EXPECT_FALSE(window.PictureGSubMenu(1)->isVisible());
    // The current group's list is not read again.
    EXPECT_TRUE(window.log.isEmpty());
}

TEST_F(BulkOnPorts, CopyingAllRecordsKeepsTheUncheckedMarks) {
    dialogs.answer(Answer::Yes);
    copyInto(1, 1);
    EXPECT_EQ(files(1), (QStringList{kUeda, kAoki, kIto}));
    EXPECT_EQ(picture(1, kIto), "Ito");
}

// A copy that must be turned down: the target group, the option or -1, whether the sorted list is
// showing, and the expected warning.
struct Refusal {
    int target, option;
    bool sortedView;
    const char* message;
};

TEST_F(BulkOnPorts, ACopyIntoTheSameGroupOrWithoutAnOptionIsRefused) {
    // No option first: an option once chosen stays chosen.
    for (const Refusal& refusal : {Refusal{1, -1, false, "コピー方式を選択して下さい"},
                                   Refusal{0, 0, false, "同じグループへのコピーはできません"},
                                   Refusal{0, 1, true, "同じグループへのコピーはできません"}}) {
        SCOPED_TRACE(refusal.message);
        dialogs.clear();
        // The refusal must not depend on which of the two lists is in view, so the last case
        // repeats the same-group copy with the sorted list shown.
        window.sortedListBox().setVisible(refusal.sortedView);
        copyInto(refusal.target, refusal.option);
        EXPECT_EQ(dialogs.messages(), QList{Warning(QString::fromUtf8(refusal.message))});
        EXPECT_EQ(files(1), QStringList{kOldAoki});
        EXPECT_TRUE(window.PictureGSubMenu(1)->isVisible());
    }
    dialogs.clear();
    dialogs.answer(Answer::No);
    // An answer of No is handled like a refusal: the target is unchanged and the panel stays open
    // for another try.
    copyInto(1, 1);
    EXPECT_EQ(dialogs.messages(), QList{AskedWithoutIcon(kCopyQuestion)});
    EXPECT_EQ(files(1), QStringList{kOldAoki});
    EXPECT_TRUE(window.PictureGSubMenu(1)->isVisible());
}

TEST_F(BulkOnPorts, ACopyIntoAReadOnlyGroupLosesNothingAndNamesTheRecordsNotCopied) {
    const QString target = store::GroupFolderPath(folder.path(), 1);
    // In an immutable folder no file can be created, replaced or removed, so each record of the
    // copy fails, including the one that would replace "□  青木".
    if (!Pin(target, true)) GTEST_SKIP() << "folders cannot be made read-only here";
    dialogs.answer(Answer::Yes);
    copyInto(1, 1);
    const QStringList copied = files(1);
    const QString address = address1(1, kOldAoki);
    // The folder is released before any check, with the results already held in locals. An ASSERT
    // that returned earlier would leave a folder that the test could not clean up.
    Pin(target, false);

    EXPECT_EQ(copied, QStringList{kOldAoki});
    EXPECT_EQ(address, QStringLiteral("旧"));
    EXPECT_EQ(picture(1, kAoki), "old Aoki");
    const QList<Message> shown = dialogs.messages();
    ASSERT_GE(shown.size(), 2);
    // Counted from the end, so that messages before the list of failures do not matter. The
    // completion message follows even when nothing was copied.
    EXPECT_EQ(shown[shown.size() - 2],
              Warning(QStringLiteral("次のデータをコピーできませんでした。\r\n"
                                     "ファイルが使用中か、書き込みのできない場所にあります。\r\n"
                                     "\r\n■  上田\r\n■  青木\r\n□  伊藤")));
    EXPECT_EQ(shown.last(), Told(QStringLiteral("一括コピーが完了しました")));
}

// A record the group holds under both marks (left by a crash or by two programs at once) is
// copied once, from its newer file: the target never gets both, nor loses the record.
TEST_F(BulkOnPorts, ARecordUnderBothMarksIsCopiedFromItsNewerFile) {
    ASSERT_TRUE(window.writeRecord(0, kOldAoki,
                                   SampleRecord(QStringLiteral("青木"), QStringLiteral("古"))));
    // The "□" file was written last and would be the newer one; setting it back makes the "■" file
    // with "新" the one to copy.
    folder.makeOld(window.recordPath(0, kOldAoki), 1);
    window.showGroup(0);
    dialogs.answer(Answer::Yes);
    copyInto(1, 1);
    EXPECT_EQ(files(1), (QStringList{kUeda, kAoki, kIto}));
    EXPECT_EQ(address1(1, kAoki), QStringLiteral("新"));
    EXPECT_EQ(dialogs.messages().last(), Told(QStringLiteral("一括コピーが完了しました")));
}

TEST_F(BulkOnPorts, DeletingRemovesTheChosenRecordsWithTheirPictures) {
    dialogs.answer(Answer::Yes);
    // Option 0 deletes the checked 青木 and 上田. 上田 has no picture in this group, which must not
    // disturb the delete.
    deleteWith(0);
    EXPECT_EQ(dialogs.messages(), (QList{AskedWithoutIcon(kDeleteQuestion),
                                         Told(QStringLiteral("一括削除が完了しました"))}));
    EXPECT_EQ(files(0), QStringList{kIto});
    EXPECT_EQ(window.log, QStringList{"refresh list"});
    EXPECT_EQ(window.recordListBox().entries(), QStringList{kIto});
    EXPECT_EQ(picture(0, kAoki), "(none)");
    EXPECT_EQ(picture(0, kIto), "Ito");
    EXPECT_FALSE(window.PictureGSubMenu(2)->isVisible());

    // All records, in the sorted view: it is sorted again.
    CountingSorter sorter;
    visible.setSorting(&sorter);
    // Which list is showing decides how the view is renewed: the record list is refreshed, the
    // sorted list is sorted again.
    window.sortedListBox().show();
    dialogs.answer(Answer::Yes);
    // Only 伊藤 is left by now, so deleting all records empties group 0. Group 1 must keep its own.
    deleteWith(1);
    EXPECT_TRUE(files(0).isEmpty());
    EXPECT_EQ(picture(0, kIto), "(none)");
    EXPECT_EQ(sorter.sorts, 1);
    EXPECT_EQ(files(1), QStringList{kOldAoki});
}

TEST_F(BulkOnPorts, ADeleteWithoutAnOptionOrAnsweredNoChangesNothing) {
    deleteWith(-1);
    // The warning is the only message: without an option the question is never asked.
    EXPECT_EQ(dialogs.messages(), QList{Warning(QStringLiteral("削除方式を選択して下さい"))});
    dialogs.answer(Answer::No);
    deleteWith(1);
    EXPECT_EQ(files(0), (QStringList{kUeda, kAoki, kIto}));
    EXPECT_TRUE(window.PictureGSubMenu(2)->isVisible());
    EXPECT_TRUE(window.log.isEmpty());
}

// The panels on the running address book, opened from the group menu.
class BulkCopyDeleteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(book.start(), StartUpResult::Running);
        book.writeRecord(0, kAoki, SampleRecord(QStringLiteral("青木")));
        book.writeRecord(0, kIto, SampleRecord(QStringLiteral("伊藤")));
        // The records were written while the program was running, so the group is left and chosen
        // again to have its list read anew.
        book.selectGroup(1);
        book.selectGroup(0);
    }
    void deleteWith(int option) {
        book.form().mGro[2]->trigger();
        // Unlike the helper on the ports, this one takes no -1: `option` is used directly as an
        // index.
        book.program().groups().bulkDelete().OptionGDel[option]->setChecked(true);
        book.program().groups().bulkDelete().CommandGDel->click();
    }

    AddressBookFixture book;
};

TEST_F(BulkCopyDeleteTest, ADeleteRewritesTheCountLineAndGivesTheRecordListTheFocus) {
    book.dialogs.answer(Answer::Yes);
    deleteWith(0);
    EXPECT_EQ(book.listEntries(), QStringList{kIto});
    // The count line gives the total, then the checked and the unchecked records, here 1 = 0 + 1.
    EXPECT_EQ(book.countLine(), QStringLiteral("1件(■0件 □1件)"));
    EXPECT_FALSE(book.form().PictureGSubMenu(2)->isVisible());
    EXPECT_TRUE(book.form().FileG->hasFocus());
}

// A file name that is not text in the system's encoding leads to no file by its listed name:
// the copy and the delete name such records, as far as their names can be read, and still end
// with their completion messages.
TEST_F(BulkCopyDeleteTest, RecordsWhoseFileNamesDoNotDecodeAreNamedAsNeitherCopiedNorDeleted) {
#ifdef _WIN32
    GTEST_SKIP() << "file names are always text here";
#else
    const QByteArray folder = QFile::encodeName(book.groupFolder(0)) + '/';
    for (const char* name : {"\xE2\x96\xA0  \xFF\xE5\xB1\xB1", "\xE2\x96\xA1  \xFE"}) {
        const QByteArray path = folder + name;
        // The file is made with system calls because a QString cannot carry these bytes: FF and FE
        // never occur in UTF-8. O_EXCL makes the call fail if the name already exists.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "x\r\n", 3), 3);
        ::close(fd);
    }
    book.selectGroup(1);
    book.selectGroup(0);
    const auto left = [](const QString& verb, const QString& entries) {
        return Warning(u"次のデータはファイル名に読み取れない文字があるため、"_qs + verb +
                       u"できませんでした。\r\n\r\n"_qs + entries);
    };
    book.dialogs.answer(Answer::Yes);
    // Option 0 concerns only checked records, so the copy names just the "■" entry. The delete
    // further down runs with option 1 and names both.
    book.bulkCopyInto(1, 0);
    EXPECT_EQ(book.dialogs.messages(),
              (QList{AskedWithoutIcon(kCopyQuestion), left(u"コピー"_qs, u"■  \\xFF山"_qs),
                     Told(QStringLiteral("一括コピーが完了しました"))}));
    EXPECT_EQ(book.files(1), QStringList{kAoki});

    book.dialogs.clear();
    book.dialogs.answer(Answer::Yes);
    deleteWith(1);
    // An unreadable byte appears as \xFF or \xFE while the readable characters around it stay as
    // they are, so the user can still recognise the record.
    EXPECT_EQ(book.dialogs.messages(), (QList{AskedWithoutIcon(kDeleteQuestion),
                                              left(u"削除"_qs, u"■  \\xFF山\r\n□  \\xFE"_qs),
                                              Told(QStringLiteral("一括削除が完了しました"))}));
    EXPECT_FALSE(QFile::exists(book.recordPath(0, kAoki)));
    EXPECT_FALSE(QFile::exists(book.recordPath(0, kIto)));
    // Looks the files up by their raw bytes, since their listed names lead to no file. Both must
    // still be there after the delete.
    for (const char* name : {"\xE2\x96\xA0  \xFF\xE5\xB1\xB1", "\xE2\x96\xA1  \xFE"})
        EXPECT_EQ(::access((folder + name).constData(), F_OK), 0) << name;
#endif
}

}  // namespace
