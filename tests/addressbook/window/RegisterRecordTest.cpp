/*
 * Checks how RegisterRecord turns the form into a file in the shown group. The name, preceded by a
 * mark, gives the file name; stored entries whose names begin the same way are offered for
 * overwriting one after another, and declining them all leads to a numbered file. Accepting for a
 * record not opened from that file brings a second question, whether empty fields are filled from
 * the stored one. Tests therefore queue their answers in the order of the questions before
 * registering, then compare the messages, the folder and the record read back.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>

#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "store/RecordFile.h"
#include "tests/addressbook/support/AddressBookFixture.h"

using addressbook::StartUpResult;
using platform::dialogs::Answer;
using platform::dialogs::Message;
using platform::dialogs::MessageButtons;
using platform::dialogs::MessageIcon;
using store::Record;
using testsupport::AddressBookFixture;
using testsupport::Information;
using testsupport::Question;
using testsupport::SampleRecord;
using testsupport::Warning;

namespace {

// Builds the expected question from the typed name, the matching list entry and a summary of the
// stored record, so the user sees what would be lost. The name comes from the form and can differ
// from the entry, as with ABC and "■  ABCD".
Message OverwriteQuestion(const QString& name1, const QString& entry, const QString& summary) {
    return Question(name1 +
                    QStringLiteral("\r\nは既に登録されています。上書き保存しますか？\r\n"
                                   "--------------------\r\n") +
                    entry + QStringLiteral("\r\n\r\n") + summary);
}

// Asked after the overwriting has been accepted, and not when the record was opened from the file
// it overwrites.
const Message kMergeQuestion =
    Question(QStringLiteral("データ合成しますか？\r\n(空白の項目を以前のデータから読み込む)"));

class RegisterRecord : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(book.start(), StartUpResult::Running); }

    // Stores records in group 0 and shows the group again.
    void store(const QString& fileName, const Record& record) {
        book.writeRecord(0, fileName, record);
        // Leaving group 0 and returning makes the list read the folder again, so the new file
        // becomes an entry that can be selected or matched.
        book.selectGroup(1);
        book.selectGroup(0);
    }

    AddressBookFixture book;
};

TEST_F(RegisterRecord, ANewRecordIsStoredCheckedUnderItsNameAndSelected) {
    // No file belongs to the form yet, so these fields are not saved until the registration.
    book.type(Record::Name1, QStringLiteral("山田"));
    book.type(Record::Address1, QStringLiteral("東京都"));
    book.type(Record::Memo1, QStringLiteral("一行目\r\n二行目"));
    book.form().ComboKEISYOU(0)->setEditText(QStringLiteral("御中"));
    book.editing().RegisterRecord();

    EXPECT_EQ(book.dialogs.messages(),
              QList<Message>{Information(QStringLiteral("■  山田として登録します"))});
    EXPECT_EQ(book.files(0), QStringList{QStringLiteral("■  山田")});
    const Record stored = book.readRecord(0, QStringLiteral("■  山田"));
    EXPECT_EQ(stored.fields[Record::Address1], QStringLiteral("東京都"));
    EXPECT_EQ(stored.fields[Record::Memo1], QStringLiteral("一行目\r\n二行目"));
    EXPECT_EQ(stored.title1, QStringLiteral("御中"));
    EXPECT_EQ(book.countLine(), QStringLiteral("1件(■1件 □0件)"));
    EXPECT_EQ(book.form().FileG->selectedIndex(), 0);
    // From here on the form belongs to the new file and saving is active, so later edits are
    // stored automatically.
    EXPECT_EQ(book.editing().currentRecordPath(), book.recordPath(0, QStringLiteral("■  山田")));
    EXPECT_FALSE(book.editing().saveSuspended());
}

TEST_F(RegisterRecord, WithoutName1ItWarnsAndStoresNothing) {
    // A single-line field drops line breaks, so a name made of nothing else is empty and is
    // refused like a missing one.
    book.type(Record::Name1, QStringLiteral("\r\n"));
    book.type(Record::Address1, QStringLiteral("東京都"));
    book.editing().RegisterRecord();
    EXPECT_EQ(book.dialogs.messages(),
              QList<Message>{Warning(QStringLiteral("氏名１が入力されていません"))});
    EXPECT_TRUE(book.files(0).isEmpty());
}

TEST_F(RegisterRecord, AForbiddenCharacterMakesTheNameFullWidth) {
    book.type(Record::Name1, QStringLiteral("A/B"));
    book.editing().RegisterRecord();
    // The slash alone is not allowed in a file name, but the whole name is converted, letters
    // included, in the field as well as in the file name.
    EXPECT_EQ(book.field(Record::Name1), QStringLiteral("Ａ／Ｂ"));
    EXPECT_EQ(book.files(0), QStringList{QStringLiteral("■  Ａ／Ｂ")});
}

TEST_F(RegisterRecord, AnUnchangedStoredRecordIsOverwrittenOnYes) {
    store(QStringLiteral("□  ABC"), SampleRecord(QStringLiteral("ABC"), QStringLiteral("旧住所")));
    book.select(QStringLiteral("□  ABC"));
    // With automatic saving on, the new address would be on disk before the registration, and the
    // test could not tell which of the two wrote it.
    book.editing().setAutoSave(false);
    book.type(Record::Address1, QStringLiteral("新住所"));
    book.dialogs.answer(Answer::Yes);
    book.editing().RegisterRecord();

    // The summary shows the old address, so it is read from the stored file and not from the form.
    // There is no merge question, because the form was loaded from this very file.
    EXPECT_EQ(book.dialogs.messages(),
              (QList<Message>{OverwriteQuestion(QStringLiteral("ABC"), QStringLiteral("□  ABC"),
                                                QStringLiteral("ABC 様\r\n\r\n旧住所\r\n\r\n"
                                                               "\r\n\r\n\r\n\r\n\r\n")),
                              Information(QStringLiteral("□  ABCとして登録します"))}));
    // The entry keeps its □ mark; a stored record is not turned into a checked one by being
    // overwritten.
    EXPECT_EQ(book.files(0), QStringList{QStringLiteral("□  ABC")});
    EXPECT_EQ(book.readRecord(0, QStringLiteral("□  ABC")).fields[Record::Address1],
              QStringLiteral("新住所"));
}

TEST_F(RegisterRecord, DecliningEveryMatchNumbersTheNewFile) {
    store(QStringLiteral("■  ABC"), SampleRecord(QStringLiteral("ABC")));
    book.select(QStringLiteral("■  ABC"));
    book.dialogs.answer(Answer::No);
    book.editing().RegisterRecord();
    // The number is set off from the name by three spaces. "■  ABC" holds no number at its end, so
    // counting begins at 1.
    EXPECT_EQ(book.lastMessage(), Information(QStringLiteral("■  ABC   1として登録します")));
    EXPECT_EQ(book.files(0), (QStringList{QStringLiteral("■  ABC"), QStringLiteral("■  ABC   1")}));

    // The number follows the last match in list order.
    book.dialogs.answer(Answer::No);
    // Two entries match now, so two refusals are needed. The last one ends in 1, which gives 2.
    book.dialogs.answer(Answer::No);
    book.editing().RegisterRecord();
    EXPECT_EQ(book.files(0), (QStringList{QStringLiteral("■  ABC"), QStringLiteral("■  ABC   1"),
                                          QStringLiteral("■  ABC   2")}));
}

TEST_F(RegisterRecord, ALongerNameMatchesButItsEndHoldsNoNumber) {
    store(QStringLiteral("■  ABCD"), SampleRecord(QStringLiteral("ABCD")));
    book.type(Record::Name1, QStringLiteral("ABC"));
    // Matching goes by the beginning of the name, so ABC finds ABCD. Once a match has been
    // declined the file is numbered, even though the plain "■  ABC" is free.
    book.dialogs.answer(Answer::No);
    book.editing().RegisterRecord();
    // The question about ABCD and the notice of the registration.
    ASSERT_EQ(book.dialogs.messages().size(), 2);
    EXPECT_TRUE(book.dialogs.messages()[0].text.contains(QStringLiteral("\r\n■  ABCD\r\n")));
    EXPECT_EQ(book.files(0),
              (QStringList{QStringLiteral("■  ABC   1"), QStringLiteral("■  ABCD")}));
}

TEST_F(RegisterRecord, ANumberedNameThatIsTakenIsNeverOverwritten) {
    // The last match in list order is ABCD, whose end holds no number, so the number it gives
    // names a file that already exists.
    store(QStringLiteral("■  ABC"), SampleRecord(QStringLiteral("ABC"), QStringLiteral("一")));
    store(QStringLiteral("■  ABC   1"), SampleRecord(QStringLiteral("ABC"), QStringLiteral("二")));
    store(QStringLiteral("■  ABCD"), SampleRecord(QStringLiteral("ABCD")));
    ASSERT_EQ(book.listEntries(),
              (QStringList{QStringLiteral("■  ABC"), QStringLiteral("■  ABC   1"),
                           QStringLiteral("■  ABCD")}));
    book.type(Record::Name1, QStringLiteral("ABC"));
    book.type(Record::Address1, QStringLiteral("三"));
    // One refusal for each of the three matches: ABC, ABC   1 and ABCD.
    for (int match = 0; match < 3; ++match) book.dialogs.answer(Answer::No);
    book.editing().RegisterRecord();

    // ABCD leads to the number 1, which is taken, so the next free number 2 is used. The two
    // addresses below show that the file numbered 1 kept its contents.
    EXPECT_EQ(book.lastMessage(), Information(QStringLiteral("■  ABC   2として登録します")));
    EXPECT_EQ(book.readRecord(0, QStringLiteral("■  ABC   1")).fields[Record::Address1],
              QStringLiteral("二"));
    EXPECT_EQ(book.readRecord(0, QStringLiteral("■  ABC   2")).fields[Record::Address1],
              QStringLiteral("三"));
}

TEST_F(RegisterRecord, ANewRecordOverAStoredOneMergesEmptyFieldsOnYes) {
    Record stored = SampleRecord(QStringLiteral("山田"), QStringLiteral("旧住所"));
    stored.fields[Record::Phone1] = QStringLiteral("03-1111");
    stored.fields[Record::Memo2] = QStringLiteral("旧メモ");
    stored.title1 = QStringLiteral("殿");
    store(QStringLiteral("■  山田"), stored);
    book.type(Record::Name1, QStringLiteral("山田"));
    book.type(Record::Address1, QStringLiteral("新住所"));
    // The first Yes accepts the overwriting, the second the merge. The third message is the notice
    // of the registration.
    book.dialogs.answer(Answer::Yes);
    book.dialogs.answer(Answer::Yes);
    book.editing().RegisterRecord();

    ASSERT_EQ(book.dialogs.messages().size(), 3);
    EXPECT_EQ(book.dialogs.messages()[1], kMergeQuestion);
    const Record merged = book.readRecord(0, QStringLiteral("■  山田"));
    // A field filled in the form wins over the stored one; the phone number and the memo were
    // empty in the form and come from the file.
    EXPECT_EQ(merged.fields[Record::Address1], QStringLiteral("新住所"));
    EXPECT_EQ(merged.fields[Record::Phone1], QStringLiteral("03-1111"));
    EXPECT_EQ(merged.fields[Record::Memo2], QStringLiteral("旧メモ"));
    // The title in the form is never taken as blank here: it still has its initial 様, so the
    // stored 殿 is replaced.
    EXPECT_EQ(merged.title1, QStringLiteral("様"));
    EXPECT_EQ(book.files(0), QStringList{QStringLiteral("■  山田")});
}

TEST_F(RegisterRecord, DecliningTheMergeOverwritesWithTheFormAlone) {
    store(QStringLiteral("■  山田"),
          SampleRecord(QStringLiteral("山田"), QStringLiteral("旧住所")));
    book.type(Record::Name1, QStringLiteral("山田"));
    // Yes to overwriting, then No to merging: the address left empty in the form erases the stored
    // one.
    book.dialogs.answer(Answer::Yes);
    book.dialogs.answer(Answer::No);
    book.editing().RegisterRecord();
    EXPECT_TRUE(book.readRecord(0, QStringLiteral("■  山田")).fields[Record::Address1].isEmpty());
}

TEST_F(RegisterRecord, ARenamedStoredRecordBecomesANewRecordAndTheOldFileStays) {
    store(QStringLiteral("■  旧名"), SampleRecord(QStringLiteral("旧名"), QStringLiteral("住所")));
    book.select(QStringLiteral("■  旧名"));
    // Changing the name cuts the tie to the old file at once. The phone number typed next is
    // therefore not saved there, and the old record is compared as a whole to prove it.
    book.type(Record::Name1, QStringLiteral("新名"));
    book.type(Record::Phone1, QStringLiteral("03-2222"));
    EXPECT_TRUE(book.editing().currentRecordPath().isEmpty());
    EXPECT_EQ(book.readRecord(0, QStringLiteral("■  旧名")),
              SampleRecord(QStringLiteral("旧名"), QStringLiteral("住所")));

    // No answer is queued, as no stored entry begins with the new name.
    book.editing().RegisterRecord();
    EXPECT_EQ(book.files(0), (QStringList{QStringLiteral("■  新名"), QStringLiteral("■  旧名")}));
    EXPECT_EQ(book.readRecord(0, QStringLiteral("■  新名")).fields[Record::Phone1],
              QStringLiteral("03-2222"));
}

TEST_F(RegisterRecord, ANameTooLongForAFileNameRegistersWholeAndIsNumbered) {
    const QString name1 = QString(120, QChar(0x6f22));
    // The character takes three bytes in UTF-8 and the mark with its two spaces five, so 83
    // characters give 5 + 249 = 254 bytes. One more would make 257 and pass the limit of 255.
    const QString fileName = QStringLiteral("■  ") + QString(83, QChar(0x6f22));
    book.type(Record::Name1, name1);
    book.type(Record::Address1, QStringLiteral("東京都"));
    book.editing().RegisterRecord();
    ASSERT_EQ(book.files(0), QStringList{fileName});
    EXPECT_LE(fileName.toUtf8().size(), 255);
    // The shortening affects the file name alone; the record keeps all 120 characters.
    EXPECT_EQ(book.readRecord(0, fileName).fields[Record::Name1], name1);
    // Later edits go to the file.
    book.type(Record::Phone1, QStringLiteral("03-1111"));
    EXPECT_EQ(book.readRecord(0, fileName).fields[Record::Phone1], QStringLiteral("03-1111"));

    // Earlier messages are removed so that the comparison below covers the second registration by
    // itself.
    book.dialogs.clear();
    // Without this the form would still belong to the first file. The same long name then has to
    // be matched with the shortened file name, which brings the question.
    book.editing().StartNewRecord();
    book.type(Record::Name1, name1);
    book.dialogs.answer(Answer::No);
    book.editing().RegisterRecord();
    // The three spaces and the digit need four bytes, so the name gives up one more character: 5 +
    // 246 + 4 = 255 bytes, exactly the limit.
    const QString numbered =
        QStringLiteral("■  ") + QString(82, QChar(0x6f22)) + QStringLiteral("   1");
    EXPECT_EQ(book.dialogs.messages(),
              (QList<Message>{
                  OverwriteQuestion(name1, fileName,
                                    book.editing().RecordSummary(book.recordPath(0, fileName))),
                  Information(numbered + QStringLiteral("として登録します"))}));
    // The numbered file comes first because it has a space where the other has its 83rd character.
    EXPECT_EQ(book.files(0), (QStringList{numbered, fileName}));
    EXPECT_EQ(book.readRecord(0, numbered).fields[Record::Name1], name1);
}

}  // namespace
