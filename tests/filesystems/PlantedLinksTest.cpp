// Symbolic links planted in the data folder: a write goes through a link only to the user's
// own regular file inside the data root; a link to anywhere else changes nothing there and the
// user is told why.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "addressbook/groups/GroupMaintenance.h"
#include "addressbook/groups/HonorificTitles.h"
#include "converter/ActionIcon.h"
#include "converter/Converter.h"
#include "converter/Form1.h"
#include "store/PicturePath.h"
#include "store/Record.h"
#include "store/RecordFile.h"
#include "tests/addressbook/support/AddressBookFixture.h"

namespace {

using platform::dialogs::Answer;
using store::Record;
using testsupport::AddressBookFixture;
using testsupport::SampleRecord;
using testsupport::Warning;

const QString kYamada = QStringLiteral("■  山田");
const QString kPlanted = QStringLiteral("■  リンク");
const QString kAlias = QStringLiteral("■  別名");

// Group 0 holds one real record and two links: kPlanted leads to a file outside the data root,
// kAlias to a record in group 1. The tests send different kinds of write at both and check that
// the first is refused and the second followed.
class PlantedLinks : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(book.start(), addressbook::StartUpResult::Running);
        outside.write(QStringLiteral("passwd"), kSecret);
        book.writeRecord(0, kYamada, SampleRecord(QStringLiteral("山田")));
        book.writeRecord(1, QStringLiteral("■  鈴木"), SampleRecord(QStringLiteral("鈴木")));
        plant(book.recordPath(0, kPlanted), outside.file(QStringLiteral("passwd")));
        // A link of the user's own inside the data root.
        plant(book.recordPath(0, kAlias), book.recordPath(1, QStringLiteral("■  鈴木")));
        // The files were put there behind the running program, so group 0 is left and selected
        // again for it to meet them.
        book.selectGroup(1);
        book.selectGroup(0);
    }

    // QFile::link takes the existing file first and the new link second, and fails if the link's
    // name is already taken. A failed assertion here ends just this helper, not the calling test.
    static void plant(const QString& link, const QString& target) {
        ASSERT_TRUE(QFile::link(target, link)) << link.toStdString();
    }

    // The outside folder holds only its one file, as it was.
    void expectOutsideUntouched() const {
        // Both checks are needed: the content shows a write through the link, the listing a file
        // left beside it. Hidden entries count, so a temporary file with a dot name would be
        // noticed.
        EXPECT_EQ(outside.read(QStringLiteral("passwd")), kSecret);
        EXPECT_EQ(
            QDir(outside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"passwd"});
    }

    // Compares the whole message, with the wording taken from the store, so a changed text needs
    // no change here.
    platform::dialogs::Message refused(const QString& path) const {
        return Warning(store::RefusedLinkText(path));
    }

    // A file of the user's elsewhere that reads as a record.
    const QByteArray kSecret = testsupport::Cp932Lines(
        store::RecordFileLines(SampleRecord(QStringLiteral("他人"), QStringLiteral("秘密"))));
    AddressBookFixture book;
    testsupport::TempFolder outside;
};

TEST_F(PlantedLinks, AnEditWritesThroughAnOwnLinkInsideAndRefusesOneToOutside) {
    book.select(kPlanted);
    book.type(Record::Address1, QStringLiteral("東京都"));
    EXPECT_EQ(book.lastMessage(), refused(book.recordPath(0, kPlanted)));
    expectOutsideUntouched();

    book.select(kAlias);
    book.type(Record::Address1, QStringLiteral("大阪府"));
    // The edit was made under the alias in group 0, yet it has to arrive in the record in group 1.
    EXPECT_EQ(book.readRecord(1, QStringLiteral("■  鈴木")).fields[Record::Address1],
              QStringLiteral("大阪府"));
    // A save that put a new file in place of the name would turn the link into a regular file and
    // leave its target with the old address.
    EXPECT_TRUE(QFileInfo(book.recordPath(0, kAlias)).isSymLink());
}

TEST_F(PlantedLinks, TheBulkTitleChangeRefusesTheLinkAndChangesTheOthers) {
    addressbook::groups::HonorificTitles& titles = book.program().groups().titles();
    book.form().mGroA[2]->trigger();
    titles.OptionKEISYOUop[1]->setChecked(true);
    titles.TextKEISYOUop->setText(QStringLiteral("先生"));
    // Queued before the click, because the question comes up while the click is being handled.
    book.dialogs.answer(Answer::Yes);
    titles.CommandKEISYOUop(1)->click();

    // Searched among all messages, since the completion message follows the refusal and is the
    // last one.
    EXPECT_TRUE(book.dialogs.messages().contains(refused(book.recordPath(0, kPlanted))));
    EXPECT_EQ(book.lastMessage().text, QStringLiteral("一括変更が完了しました"));
    expectOutsideUntouched();
    EXPECT_EQ(book.readRecord(0, kYamada).title1, QStringLiteral("先生"));
    // This is the record in group 1 that kAlias points to, so the new title is expected there as
    // well.
    EXPECT_EQ(book.readRecord(1, QStringLiteral("■  鈴木")).title1, QStringLiteral("先生"));
}

TEST_F(PlantedLinks, BulkCopyCopiesNoLinkToOutsideAndWritesThroughNone) {
    // In the target, a link planted under a copied record's name.
    plant(book.recordPath(2, kYamada), outside.file(QStringLiteral("passwd")));
    book.dialogs.answer(Answer::Yes);
    book.bulkCopyInto(2, 1);

    const QList<platform::dialogs::Message> shown = book.dialogs.messages();
    // Guards the index below, which reaches for the message before the last.
    ASSERT_GE(shown.size(), 2);
    // One message lists both refusals: "■  リンク" is a source that leads outside, "■  山田" a sound
    // source whose name in the target is a link to outside.
    EXPECT_EQ(shown[shown.size() - 2], refused(QStringLiteral("■  リンク\r\n■  山田")));
    EXPECT_EQ(shown.last().text, QStringLiteral("一括コピーが完了しました"));
    // "■  山田" is still listed because the link planted in the target stays where it was; "■  リンク"
    // must not appear at all.
    expectOutsideUntouched();
    // The own link inside is copied as the record it points to.
    EXPECT_EQ(book.files(2), (QStringList{kAlias, kYamada}));
    // The copy is a regular file under the alias's name with the content of the record behind it,
    // hence the name 鈴木 below.
    EXPECT_FALSE(QFileInfo(book.recordPath(2, kAlias)).isSymLink());
    EXPECT_EQ(book.readRecord(2, kAlias).fields[Record::Name1], QStringLiteral("鈴木"));
}

TEST_F(PlantedLinks, APictureIsNeverWrittenThroughALinkToOutside) {
    const QString picture = book.temp.file(QStringLiteral("photo.png"));
    // A real picture, so that the drop cannot fail merely for an unreadable file.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture, "PNG"));
    plant(store::PicturePath(book.dataRoot(), 0, kYamada), outside.file(QStringLiteral("passwd")));
    // The fixed-name temporary picture too.
    plant(store::PictureFolderPath(book.dataRoot()) + QStringLiteral("/tmp.bmp"),
          outside.file(QStringLiteral("passwd")));
    book.select(kYamada);

    book.dropOnPicture(picture);

    // The message names the picture's own path, although the temporary picture's name was a link
    // as well.
    EXPECT_EQ(book.lastMessage(), refused(store::PicturePath(book.dataRoot(), 0, kYamada)));
    expectOutsideUntouched();
    // QFileInfo::exists follows links. The outside file was just seen to be there, so false means
    // that the name tmp.bmp itself is gone, not that the link dangles.
    EXPECT_FALSE(
        QFileInfo::exists(store::PictureFolderPath(book.dataRoot()) + QStringLiteral("/tmp.bmp")));
}

TEST_F(PlantedLinks, AnImportAnsweredYesRefusesTheLinkAndSaysSo) {
    // The converter gets a folder of its own but the address book's data root as its drive, so it
    // meets the links planted in SetUp.
    testsupport::FakeSystemShell shell(book.temp.file(QStringLiteral("converter")));
    shell.drive = book.dataRoot();
    testsupport::ScriptedDialogs dialogs;
    converter::Converter program(shell, dialogs, *QGuiApplication::clipboard());
    ASSERT_TRUE(program.start().isEmpty());
    // Two rows of five columns with only the last filled; it supplies the record's name, so the
    // rows land on "■  リンク" and "■  別名".
    QGuiApplication::clipboard()->setText(QStringLiteral("\t\t\t\tリンク\r\n\t\t\t\t別名\r\n"));
    dialogs.answer(Answer::Yes);  // start
    dialogs.answer(Answer::Yes);  // over "■  リンク"
    dialogs.answer(Answer::Yes);  // over "■  別名"
    // The import runs inside this emit, so the clipboard and all three answers have to be ready by
    // now.
    emit program.form().Image1[3]->clicked();

    // Agreeing to overwrite does not lift the refusal: the row for kPlanted counts as failed and
    // the second line gives the reason.
    EXPECT_EQ(dialogs.messages().last().text,
              QStringLiteral("1件成功　1件失敗しました\r\n"
                             "1件はデータフォルダーの外を指すリンクのため書き込みませんでした"));
    expectOutsideUntouched();
    // The row for the alias went through the link: the record in group 1 keeps its file name but
    // now holds the imported name.
    EXPECT_EQ(book.readRecord(1, QStringLiteral("■  鈴木")).fields[Record::Name1],
              QStringLiteral("別名"));
}

}  // namespace
