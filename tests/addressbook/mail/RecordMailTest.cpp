/*
 * Sends mail from the toolbar, for the checked records of a group or for the record on screen, and
 * checks the `mailto:` links and program starts that reach the fake shell. If the mail merge
 * program lies in the program folder, a merge is offered first and a No leads on to ordinary mail;
 * without it that question is left out. Bulk mail then asks whether the addresses go into CC or
 * BCC and splits a long list into several links. Tests store their records, show the group, queue
 * the answers in the order of the questions and only then run the command.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "addressbook/mail/MailLink.h"
#include "addressbook/window/Form1.h"
#include "platform/system/SystemShell.h"
#include "tests/addressbook/support/AddressBookFixture.h"

using addressbook::StartUpResult;
using platform::dialogs::Answer;
using platform::dialogs::Message;
using platform::dialogs::MessageButtons;
using platform::dialogs::MessageIcon;
using store::Record;
using testsupport::AddressBookFixture;
using testsupport::SampleRecord;
using testsupport::StartedProgram;
namespace button = addressbook::window::design::button;

namespace {

// The last member is not the answer given: the tests expect this same message after a No as well.
const Message kCcQuestion{QStringLiteral("送信先アドレスを公開（CC送信）しますか？\r\n"
                                         "[いいえ]をクリックするとBCC送信で送ります"),
                          QStringLiteral("メール送信"), MessageIcon::Question,
                          MessageButtons::YesNo, Answer::Yes};
const Message kSplitNotice{QStringLiteral("送信先が多いため分割します"),
                           QStringLiteral("メール一斉送信"), MessageIcon::Information};
// Both merge questions, for a group and for a single record, end with this note.
const QString kMergeNote =
    QStringLiteral("\r\n ※あらかじめ ノクタ で差し込み本文を作成しておく必要があります");

Message MergeQuestion(const QString& question) {
    return {question + kMergeNote, QStringLiteral("メール"), MessageIcon::None,
            MessageButtons::YesNo, Answer::Yes};
}

// "user00001@example.jp": 20 characters.
QString Address(int number) {
    // Padding the number to five digits keeps the length fixed, so the size of a batch follows
    // from the number of addresses alone.
    return QStringLiteral("user%1@example.jp").arg(number, 5, 10, QLatin1Char('0'));
}

class RecordMailTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(book.start(), StartUpResult::Running); }

    // Stores a record with the mail address under each file name of group `group` and shows
    // the group.
    void store(const QList<std::pair<QString, QString>>& records, int group = 0) {
        for (const auto& [fileName, address] : records) {
            // The name in the record is the file name without its mark and two spaces.
            Record record = SampleRecord(fileName.mid(3));
            record.fields[Record::MailAddress] = address;
            book.writeRecord(group, fileName, record);
        }
        // Goes through another group first, so that selecting the wanted one is a real change and
        // its new files are listed: group 0 is reached from 1, the others from 0.
        book.selectGroup(group == 0 ? 1 : 0);
        book.selectGroup(group);
    }
    // `count` checked records with 20-character addresses.
    QStringList storeChecked(int count) {
        // The numbers in the file names are padded as well, so that R002 sorts before R010 and the
        // returned addresses are in the order of the record list.
        QList<std::pair<QString, QString>> records;
        QStringList addresses;
        for (int number = 1; number <= count; ++number) {
            records.append(
                {QStringLiteral("■  R%1").arg(number, 3, 10, QLatin1Char('0')), Address(number)});
            addresses.append(Address(number));
        }
        store(records);
        return addresses;
    }
    // An empty file will do: its presence decides whether a merge is offered, and the fake shell
    // only notes the start.
    void installMailMerge() {
        book.temp.write(
            QStringLiteral("root/program/") + platform::system::ProgramFileName("nokuta"), "");
    }
    // The start as expected: the full path, a single argument, and the program folder as working
    // folder.
    StartedProgram mailMerge(const QString& argument) const {
        return {book.shell.program + u'/' + platform::system::ProgramFileName("nokuta"),
                {argument},
                book.shell.program};
    }
    void run(int index) { book.book().toolbar().RunCommand(index, Qt::LeftButton); }

    AddressBookFixture book;
};

// The checked record has no address and the one with an address is not checked, so nothing is
// collected. The question is still asked and one link without an address is opened.
TEST_F(RecordMailTest, WithoutACheckedAddressTheMailProgramOpensOnceWithNoAddress) {
    store({{QStringLiteral("■  A"), QString()},
           {QStringLiteral("□  B"), QStringLiteral("b@example.jp")}});
    for (const auto& [answer, link] :
         {std::pair{Answer::Yes, "mailto:?cc="}, std::pair{Answer::No, "mailto:?bcc="}}) {
        // Cleared for each round, so the second answer is compared with its own link and message
        // only.
        book.shell.opened.clear();
        book.dialogs.clear();
        book.dialogs.answer(answer);
        run(button::kBulkMail);
        EXPECT_EQ(book.shell.opened, QStringList{QString::fromLatin1(link)});
        EXPECT_EQ(book.dialogs.messages(), QList{kCcQuestion});
    }
}

// 71 addresses with their commas make 1,490 characters and leave the batch open; the 72nd brings
// it to 1,511 and closes it. The remaining eight form the second link. The CC question and the
// notice come once, not for each link.
TEST_F(RecordMailTest, EightyAddressesGoInABatchOfSeventyTwoAndOneOfEightWithOneNotice) {
    const QStringList addresses = storeChecked(80);
    book.dialogs.answer(Answer::Yes);
    run(button::kBulkMail);

    const QString first = addresses.mid(0, 72).join(u',');
    // 72 addresses of 20 characters are 1,440, plus 71 commas.
    EXPECT_EQ(first.size(), 1511);
    EXPECT_EQ(book.shell.opened,
              (QStringList{QStringLiteral("mailto:?cc=") + first,
                           QStringLiteral("mailto:?cc=") + addresses.mid(72).join(u',')}));
    EXPECT_EQ(book.dialogs.messages(), (QList{kCcQuestion, kSplitNotice}));
}

// The 72nd address closes the batch and nothing is left over, but the remainder is sent all the
// same, as a link without addresses.
TEST_F(RecordMailTest, ALastAddressThatCrossesTheLimitIsFollowedByAnEmptyBatch) {
    const QStringList addresses = storeChecked(72);
    book.dialogs.answer(Answer::No);
    run(button::kBulkMail);
    EXPECT_EQ(book.shell.opened, (QStringList{QStringLiteral("mailto:?bcc=") + addresses.join(u','),
                                              QStringLiteral("mailto:?bcc=")}));
}

TEST_F(RecordMailTest, LaterAddressesOfABatchBecomeHalfWidthAndTheLinkEncodesWhatItMust) {
    // "ａ＠ｂ" in full-width letters, first as written and then in half-width; "&" and " "
    // would end or change the address in the link.
    store({{QStringLiteral("■  A"), QStringLiteral("ａ＠ｂ")},
           {QStringLiteral("■  B"), QStringLiteral("ａ＠ｂ")},
           {QStringLiteral("■  C"), QStringLiteral("o&b =x@example.jp")}});
    book.dialogs.answer(Answer::Yes);
    run(button::kBulkMail);
    // The first address keeps its full-width letters and appears as their UTF-8 bytes in percent
    // form; the second, equal in the record, has become `a@b`. Of the third, `&`, the space and
    // `=` are encoded, while `@` and the commas between addresses stay plain.
    EXPECT_EQ(book.shell.opened,
              QStringList{QStringLiteral(
                  "mailto:?cc=%EF%BD%81%EF%BC%A0%EF%BD%82,a@b,o%26b%20%3Dx@example.jp")});
}

// Record B is checked, but its file ends after eight lines. It is passed over without a message,
// and record A is mailed as usual.
TEST_F(RecordMailTest, ARecordFileShorterThanNineLinesGivesNoAddress) {
    store({{QStringLiteral("■  A"), QStringLiteral("a@example.jp")}});
    // Written as raw lines, because the file has to be shorter than a whole record.
    book.temp.write(QStringLiteral("root/drive/Add_Data/Gro0/■  B"),
                    testsupport::Cp932Lines({"1", "2", "3", "4", "B", "6", "7", "8"}));
    book.selectGroup(1);
    book.selectGroup(0);
    book.dialogs.answer(Answer::Yes);
    run(button::kBulkMail);
    EXPECT_EQ(book.shell.opened, QStringList{QStringLiteral("mailto:?cc=a@example.jp")});
}

TEST_F(RecordMailTest, TheMailMergeProgramTakesTheGroupWhenTheUserWantsAMerge) {
    installMailMerge();
    store({{QStringLiteral("■  A"), QStringLiteral("a@example.jp")}}, 3);
    book.dialogs.answer(Answer::Yes);
    run(button::kBulkMail);
    // The argument carries the group number in two digits, 03 for group 3.
    EXPECT_EQ(book.shell.started, QList{mailMerge(QStringLiteral("kapp5-03"))});
    EXPECT_TRUE(book.shell.opened.isEmpty());

    // No: a bulk mail instead.
    book.dialogs.answer(Answer::No);
    // The queue holds No for the merge and then Yes for CC, in the order the questions come.
    book.dialogs.answer(Answer::Yes);
    run(button::kBulkMail);
    EXPECT_EQ(book.shell.opened, QStringList{QStringLiteral("mailto:?cc=a@example.jp")});
    const Message merge =
        MergeQuestion(QStringLiteral("チェックONのデータを差し込み送信しますか？"));
    // The messages of both runs: the merge question twice, the CC question only after the No.
    EXPECT_EQ(book.dialogs.messages(), (QList{merge, merge, kCcQuestion}));
}

// No merge program is installed here, so both presses go straight to the mail program. An empty
// address gives a bare `mailto:`.
TEST_F(RecordMailTest, TheSheetsMailButtonMailsTheAddressOnScreen) {
    run(button::kMailRecord);
    book.type(Record::MailAddress, QStringLiteral("a@example.jp"));
    run(button::kMailRecord);
    EXPECT_EQ(book.shell.opened,
              (QStringList{QStringLiteral("mailto:"), QStringLiteral("mailto:a@example.jp")}));
    EXPECT_TRUE(book.dialogs.messages().isEmpty());
}

// Fills the whole sheet and then compares the complete merge file, so a field that is missing,
// extra or out of order is noticed.
TEST_F(RecordMailTest, AMergeOfTheRecordOnScreenWritesTheMergeFileAndStartsTheProgram) {
    installMailMerge();
    for (int field = Record::PostalCode; field <= Record::Data10; ++field)
        book.type(field, QStringLiteral("F%1,").arg(field));
    // The index mark and memo 2 are filled in although the expected file holds neither, which
    // shows that they are left out.
    book.type(Record::IndexMark, QStringLiteral("い"));
    book.type(Record::Memo1, QStringLiteral("メモ1\r\n二行目"));
    book.type(Record::Memo2, QStringLiteral("メモ2"));
    book.dialogs.answer(Answer::Yes);
    run(button::kMailRecord);

    QStringList lines;
    for (int field = Record::PostalCode; field <= Record::Data10; ++field)
        lines.append(QStringLiteral("F%1,").arg(field));
    // The line break in memo 1 makes two lines of it. Ten empty lines follow.
    lines << QStringLiteral("メモ1") << QStringLiteral("二行目");
    for (int empty = 0; empty < 10; ++empty) lines.append(QString());
    QFile file(platform::system::JoinPath(book.workFolder(), QStringLiteral("nokuta.sys")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The values come through with their commas and without quotes, in code page 932.
    EXPECT_EQ(file.readAll(), testsupport::Cp932Lines(lines));
    // The argument for a single record has no group number; the data goes through the file.
    EXPECT_EQ(book.shell.started, QList{mailMerge(QStringLiteral("kapp5"))});
    EXPECT_EQ(book.dialogs.messages(),
              QList{MergeQuestion(QStringLiteral("本文へデータを差し込みますか？"))});

    // After a No the record is mailed in the ordinary way. The address is `F8,` because the mail
    // address is field number 8 and was filled with its own number.
    book.dialogs.answer(Answer::No);
    run(button::kMailRecord);
    EXPECT_EQ(book.shell.opened, QStringList{QStringLiteral("mailto:F8,")});
}

}  // namespace
