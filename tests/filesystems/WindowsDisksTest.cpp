// A data folder on a USB stick or a Windows disk: exFAT and NTFS images mounted as the data
// root, beside ext4 for the counts to hold against. These file systems rename without the
// no-replace flag and link no files (exFAT), ignore letter case ("Sato" and "sato" are one
// file on exFAT) and refuse some characters; every step stores every record as on ext4.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "addressbook/finding/CheckMarks.h"
#include "addressbook/groups/GroupMaintenance.h"
#include "addressbook/groups/GroupRename.h"
#include "converter/ActionIcon.h"
#include "converter/Converter.h"
#include "converter/Form1.h"
#include "store/Record.h"
#include "tests/addressbook/support/AddressBookFixture.h"
#include "tests/filesystems/MountedImage.h"

namespace {

using platform::dialogs::Answer;
using store::Record;
using testsupport::AddressBookFixture;
using testsupport::FileSystem;
using testsupport::MountedImage;

struct Disk {
    FileSystem fileSystem;
    const char* name;
};

void PrintTo(const Disk& disk, std::ostream* out) { *out << disk.name; }

class DataFolderOnDisk : public ::testing::TestWithParam<Disk> {
  protected:
    void SetUp() override {
        if (const std::optional<QString> why = MountedImage::Unavailable(GetParam().fileSystem))
            GTEST_SKIP() << "no " << GetParam().name << " test: " << why->toStdString();
        disk_.emplace(GetParam().fileSystem);
        if (!disk_->error().isEmpty())
            GTEST_SKIP() << "no " << GetParam().name << " test: " << disk_->error().toStdString();
        book.shell.drive = disk_->path() + u'/';
        ASSERT_EQ(book.start(), addressbook::StartUpResult::Running);
    }

    void registerName(const QString& name) {
        book.type(Record::Name1, name);
        book.editing().RegisterRecord();
    }

    // The converter on the same data root imports the rows into the group chosen there.
    void importRows(int group, const QString& rows) {
        testsupport::FakeSystemShell shell(temp.path());
        shell.drive = book.dataRoot();
        converter::Converter program(shell, converterDialogs, *QGuiApplication::clipboard());
        ASSERT_TRUE(program.start().isEmpty());
        program.form().ComboG->setCurrentIndex(group);
        QGuiApplication::clipboard()->setText(rows);
        emit program.form().Image1[3]->clicked();
    }

    int filesMarked(int group, const QString& mark) const {
        int count = 0;
        for (const QString& file : book.files(group)) count += file.startsWith(mark);
        return count;
    }

    testsupport::TempFolder temp;
    std::optional<MountedImage> disk_;
    AddressBookFixture book;
    testsupport::ScriptedDialogs converterDialogs;
};

TEST_P(DataFolderOnDisk, EveryStepStoresEveryRecordAsOnExt4) {
    // "sato" is the name of "Sato" on a file system that ignores case: it is numbered there.
    registerName(QStringLiteral("Sato"));
    registerName(QStringLiteral("sato"));
    book.dialogs.answer(Answer::No);  // not over the first "Sato"
    registerName(QStringLiteral("Sato"));
    EXPECT_EQ(book.files(0).size(), 3) << book.files(0).join(u'|').toStdString();
    for (const QString& file : book.files(0))
        EXPECT_EQ(book.readRecord(0, file).fields[Record::Name1].toLower(), QStringLiteral("sato"));

    // 1,000 rows, ten of them two names that differ in case only.
    QString rows;
    for (int row = 0; row < 1000; ++row)
        rows += QStringLiteral("%1\t\t\t\t%2\r\n")
                    .arg(row)
                    .arg(row % 100 == 0   ? QStringLiteral("Tanaka")
                         : row % 100 == 1 ? QStringLiteral("tanaka")
                                          : QStringLiteral("会員%1").arg(row));
    converterDialogs.answer(Answer::Yes);      // start the import
    converterDialogs.answer(Answer::NoToAll);  // never over a record of the same name
    importRows(1, rows);
    EXPECT_EQ(converterDialogs.messageTexts().last(),
              QStringLiteral("1000件成功　0件失敗しました\r\n"
                             "18件は同名の登録があるため番号を付けて登録しました"));
    EXPECT_EQ(book.files(1).size(), 1000);

    book.selectGroup(1);
    book.program().checkMarks().CheckAll();
    EXPECT_EQ(filesMarked(1, QStringLiteral("■")), 1000);
    book.program().checkMarks().InvertAllChecks();
    EXPECT_EQ(filesMarked(1, QStringLiteral("□")), 1000);

    book.dialogs.answer(Answer::Yes);
    book.bulkCopyInto(2, 1);
    EXPECT_EQ(book.lastMessage().text, QStringLiteral("一括コピーが完了しました"));
    EXPECT_EQ(book.files(2), book.files(1));
    // Copied again checked: each copy takes its unchecked twin's place and then its mark.
    book.program().checkMarks().CheckAll();
    book.dialogs.answer(Answer::Yes);
    book.bulkCopyInto(2, 0);
    EXPECT_EQ(book.lastMessage().text, QStringLiteral("一括コピーが完了しました"));
    EXPECT_EQ(filesMarked(2, QStringLiteral("■")), 1000);
    EXPECT_EQ(book.files(2), book.files(1));

    book.selectGroup(2);
    addressbook::groups::GroupRename& rename = book.program().groups().rename();
    book.form().mGro[0]->trigger();
    rename.TextGName->setText(QStringLiteral("USBメモリ"));
    rename.CommandGName->click();
    book.close();
    ASSERT_EQ(book.restart(), addressbook::StartUpResult::Running);
    EXPECT_EQ(book.form().ComboG->itemText(2), QStringLiteral("USBメモリ"));
    EXPECT_EQ(book.files(0).size() + book.files(1).size() + book.files(2).size(), 2003);
    EXPECT_TRUE(book.dialogs.allAnswersUsed());
}

INSTANTIATE_TEST_SUITE_P(Disks, DataFolderOnDisk,
                         ::testing::Values(Disk{FileSystem::Ext4, "ext4"},
                                           Disk{FileSystem::ExFat, "exFAT"},
                                           Disk{FileSystem::Ntfs, "NTFS"}),
                         [](const ::testing::TestParamInfo<Disk>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
