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
#include "store/PicturePath.h"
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

// Makes a file or folder immutable (needs the right to set the attribute, as root has).
bool Pin(const QString& path, bool pinned) {
    return QProcess::execute(QStringLiteral("chattr"),
                             {pinned ? QStringLiteral("+i") : QStringLiteral("-i"), path}) == 0;
}

struct CountingSorter : addressbook::window::RecordSorting {
    void SortRecords() override { ++sorts; }
    int sorts = 0;
};

// Group 0 holds ■ 青木 and □ 伊藤 with pictures and ■ 上田 without; group 1 holds □ 青木 with
// an older picture and an older picture of 上田.
class BulkCopyDeleteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(book.start(), StartUpResult::Running);
        copy = &book.program().groups().bulkCopy();
        remove = &book.program().groups().bulkDelete();
        book.writeRecord(0, kAoki, SampleRecord(QStringLiteral("青木"), QStringLiteral("新")));
        book.writeRecord(0, kIto, SampleRecord(QStringLiteral("伊藤")));
        book.writeRecord(0, kUeda, SampleRecord(QStringLiteral("上田")));
        book.writeRecord(1, kOldAoki, SampleRecord(QStringLiteral("青木"), QStringLiteral("旧")));
        writePicture(0, kAoki, "new Aoki");
        writePicture(0, kIto, "Ito");
        writePicture(1, kOldAoki, "old Aoki");
        writePicture(1, kUeda, "old Ueda");
        book.selectGroup(1);
        book.selectGroup(0);
    }

    void writePicture(int group, const QString& entry, const QByteArray& bytes) {
        QFile file(store::PicturePath(book.dataRoot(), group, entry));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray picture(int group, const QString& entry) const {
        QFile file(store::PicturePath(book.dataRoot(), group, entry));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    // Opens the copy panel from the group menu and runs it into `target` with an option
    // (-1: none chosen).
    void copyInto(int target, int option) { book.bulkCopyInto(target, option); }
    void deleteWith(int option) {
        book.form().mGro[2]->trigger();
        if (option >= 0) remove->OptionGDel[option]->setChecked(true);
        remove->CommandGDel->click();
    }

    AddressBookFixture book;
    BulkCopyPanel* copy = nullptr;
    BulkDeletePanel* remove = nullptr;
};

TEST_F(BulkCopyDeleteTest, CheckedRecordsReplaceTheTargetsRecordOfTheSameNameWithTheirPictures) {
    book.form().mGro[1]->trigger();
    QStringList targets;
    for (int index = 0; index < copy->ComboGCopy->count(); ++index)
        targets.append(copy->ComboGCopy->itemText(index));
    QStringList groups;
    for (int index = 0; index < book.form().ComboG->count(); ++index)
        groups.append(book.form().ComboG->itemText(index));
    EXPECT_EQ(targets, groups);
    EXPECT_EQ(copy->ComboGCopy->currentIndex(), 0);

    book.dialogs.answer(Answer::Yes);
    copyInto(1, 0);
    EXPECT_EQ(book.dialogs.messages(), (QList{AskedWithoutIcon(kCopyQuestion),
                                              Told(QStringLiteral("一括コピーが完了しました"))}));
    EXPECT_EQ(book.files(1), (QStringList{kUeda, kAoki}));
    EXPECT_EQ(book.readRecord(1, kAoki).fields[Record::Address1], QStringLiteral("新"));
    EXPECT_EQ(picture(1, kAoki), "new Aoki");
    // 上田 has no picture of its own: the target's stays.
    EXPECT_EQ(picture(1, kUeda), "old Ueda");
    EXPECT_EQ(picture(1, kIto), "(none)");
    EXPECT_EQ(book.files(0), (QStringList{kUeda, kAoki, kIto}));
    EXPECT_FALSE(book.form().PictureGSubMenu(1)->isVisible());
}

TEST_F(BulkCopyDeleteTest, CopyingAllRecordsKeepsTheUncheckedMarks) {
    book.dialogs.answer(Answer::Yes);
    copyInto(1, 1);
    EXPECT_EQ(book.files(1), (QStringList{kUeda, kAoki, kIto}));
    EXPECT_EQ(picture(1, kIto), "Ito");
}

struct Refusal {
    int target, option;
    bool sortedView;
    const char* message;
};

TEST_F(BulkCopyDeleteTest, ACopyIntoTheSameGroupOrWithoutAnOptionIsRefused) {
    // No option first: an option once chosen stays chosen.
    for (const Refusal& refusal : {Refusal{1, -1, false, "コピー方式を選択して下さい"},
                                   Refusal{0, 0, false, "同じグループへのコピーはできません"},
                                   Refusal{0, 1, true, "同じグループへのコピーはできません"}}) {
        SCOPED_TRACE(refusal.message);
        book.dialogs.clear();
        book.form().ListNarabi->setVisible(refusal.sortedView);
        copyInto(refusal.target, refusal.option);
        EXPECT_EQ(book.dialogs.messages(), QList{Warning(QString::fromUtf8(refusal.message))});
        EXPECT_EQ(book.files(1), QStringList{kOldAoki});
        EXPECT_TRUE(book.form().PictureGSubMenu(1)->isVisible());
    }
    book.dialogs.clear();
    book.dialogs.answer(Answer::No);
    copyInto(1, 1);
    EXPECT_EQ(book.dialogs.messages(), QList{AskedWithoutIcon(kCopyQuestion)});
    EXPECT_EQ(book.files(1), QStringList{kOldAoki});
    EXPECT_TRUE(book.form().PictureGSubMenu(1)->isVisible());
}

TEST_F(BulkCopyDeleteTest, ACopyIntoAReadOnlyGroupLosesNothingAndNamesTheRecordsNotCopied) {
    const QString target = book.groupFolder(1);
    if (!Pin(target, true)) GTEST_SKIP() << "folders cannot be made read-only here";
    book.dialogs.answer(Answer::Yes);
    copyInto(1, 1);
    const QStringList files = book.files(1);
    const QString address = book.readRecord(1, kOldAoki).fields[Record::Address1];
    Pin(target, false);

    EXPECT_EQ(files, QStringList{kOldAoki});
    EXPECT_EQ(address, QStringLiteral("旧"));
    EXPECT_EQ(picture(1, kAoki), "old Aoki");
    const QList<Message> shown = book.dialogs.messages();
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown[shown.size() - 2],
              Warning(QStringLiteral("次のデータをコピーできませんでした。\r\n"
                                     "ファイルが使用中か、書き込みのできない場所にあります。\r\n"
                                     "\r\n■  上田\r\n■  青木\r\n□  伊藤")));
    EXPECT_EQ(shown.last(), Told(QStringLiteral("一括コピーが完了しました")));
}

// A record the group holds under both marks (left by a crash or by two programs at once) is
// copied once, from its newer file: the target never gets both, nor loses the record.
TEST_F(BulkCopyDeleteTest, ARecordUnderBothMarksIsCopiedFromItsNewerFile) {
    book.writeRecord(0, kOldAoki, SampleRecord(QStringLiteral("青木"), QStringLiteral("古")));
    book.temp.makeOld(book.recordPath(0, kOldAoki), 1);
    book.selectGroup(1);
    book.selectGroup(0);
    book.dialogs.answer(Answer::Yes);
    copyInto(1, 1);
    EXPECT_EQ(book.files(1), (QStringList{kUeda, kAoki, kIto}));
    EXPECT_EQ(book.readRecord(1, kAoki).fields[Record::Address1], QStringLiteral("新"));
    EXPECT_EQ(book.dialogs.messages().last(), Told(QStringLiteral("一括コピーが完了しました")));
}

// A file name that is not text in the system's encoding leads to no file by its listed name:
// the copy names it, as far as it can be read, and still ends with its completion message.
TEST_F(BulkCopyDeleteTest, ARecordWhoseFileNameDoesNotDecodeIsNamedAsNotCopied) {
#ifdef _WIN32
    GTEST_SKIP() << "file names are always text here";
#else
    for (const char* name : {"\xE2\x96\xA0  \xFF\xE5\xB1\xB1", "\xE2\x96\xA1  \xFE"}) {
        const QByteArray path = QFile::encodeName(book.groupFolder(0)) + '/' + name;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "x\r\n", 3), 3);
        ::close(fd);
    }
    book.selectGroup(1);
    book.selectGroup(0);
    book.dialogs.answer(Answer::Yes);
    copyInto(1, 0);
    EXPECT_EQ(book.dialogs.messages(),
              (QList{AskedWithoutIcon(kCopyQuestion),
                     Warning(QStringLiteral("次のデータはファイル名に読み取れない文字があるため、"
                                            "コピーできませんでした。\r\n\r\n■  \\xFF山")),
                     Told(QStringLiteral("一括コピーが完了しました"))}));
    EXPECT_EQ(book.files(1), (QStringList{kUeda, kAoki}));
#endif
}

TEST_F(BulkCopyDeleteTest, DeletingRemovesTheChosenRecordsWithTheirPictures) {
    book.dialogs.answer(Answer::Yes);
    deleteWith(0);
    EXPECT_EQ(book.dialogs.messages(),
              (QList{AskedWithoutIcon(QStringLiteral("一括削除を実行しますか？")),
                     Told(QStringLiteral("一括削除が完了しました"))}));
    EXPECT_EQ(book.files(0), QStringList{kIto});
    EXPECT_EQ(book.listEntries(), QStringList{kIto});
    EXPECT_EQ(book.countLine(), QStringLiteral("1件(■0件 □1件)"));
    EXPECT_EQ(picture(0, kAoki), "(none)");
    EXPECT_EQ(picture(0, kIto), "Ito");
    EXPECT_FALSE(book.form().PictureGSubMenu(2)->isVisible());
    EXPECT_TRUE(book.form().FileG->hasFocus());

    // All records, in the sorted view: it is sorted again.
    CountingSorter sorter;
    book.book().visibleList().setSorting(&sorter);
    book.form().ListNarabi->show();
    book.dialogs.answer(Answer::Yes);
    deleteWith(1);
    book.book().visibleList().setSorting(nullptr);
    EXPECT_TRUE(book.files(0).isEmpty());
    EXPECT_EQ(picture(0, kIto), "(none)");
    EXPECT_EQ(sorter.sorts, 1);
    EXPECT_EQ(book.files(1), QStringList{kOldAoki});
}

TEST_F(BulkCopyDeleteTest, ADeleteWithoutAnOptionOrAnsweredNoChangesNothing) {
    deleteWith(-1);
    EXPECT_EQ(book.dialogs.messages(), QList{Warning(QStringLiteral("削除方式を選択して下さい"))});
    book.dialogs.answer(Answer::No);
    deleteWith(1);
    EXPECT_EQ(book.files(0), (QStringList{kUeda, kAoki, kIto}));
    EXPECT_TRUE(book.form().PictureGSubMenu(2)->isVisible());
}

}  // namespace
