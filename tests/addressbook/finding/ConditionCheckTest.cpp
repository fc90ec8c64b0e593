/*
 * Checks how a condition on one field re-marks the records of a group, once on the window's ports
 * and once on the running address book. Records go to disk as files whose names begin with "■"
 * (checked) or "□" (unchecked), the group is shown again, and run() drives the panel. The result
 * is read back from the file names in the folder, so the tests see the renames themselves and not
 * just what the lists show.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "addressbook/finding/ConditionCheck.h"
#include "addressbook/finding/RecordSorter.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/Form1.h"
#include "store/Record.h"
#include "store/RecordFile.h"
#include "store/RecordName.h"
#include "tests/addressbook/finding/FindingOnPorts.h"
#include "tests/addressbook/support/AddressBookFixture.h"

using addressbook::StartUpResult;
using addressbook::finding::ConditionCheck;
using platform::dialogs::Message;
using platform::dialogs::MessageIcon;
using store::Record;
using testsupport::AddressBookFixture;

namespace {

// Field box positions.
constexpr int kAllFields = 0, kPostalCode = 2, kAddress = 3, kPhone = 7, kMemo2 = 11;

// The names of the checked records among the files of a group folder.
QString CheckedNames(const QStringList& files) {
    // The names are joined without a separator, so "AB" means that A and B are checked. This is
    // readable only while the record names are single letters. An empty string means that no
    // record is checked.
    QString checked;
    for (const QString& file : files)
        if (store::IsCheckedFileName(file)) checked += store::RecordNameOfFile(file);
    return checked;
}

// The condition check on the window's ports.
class ConditionOnPorts : public testsupport::FindingOnPorts {
  protected:
    // ASSERT_TRUE needs a function returning void and leaves only this helper, so after a failed
    // write the calling test still goes on.
    void writeRecord(const QString& fileName, const Record& record) {
        ASSERT_TRUE(window.writeRecord(0, fileName, record));
    }
    // Stores unchecked records named A, B, ... with `field` set to each value.
    void store(int field, const QStringList& values) {
        // Two values give "□  A" and "□  B"; an empty list writes no file and only shows the group
        // again.
        for (int index = 0; index < values.size(); ++index) {
            Record record;
            record.fields[Record::Name1] = QString(QChar(u'A' + index));
            record.fields[field] = values[index];
            writeRecord(u"□  "_qs + record.fields[Record::Name1], record);
        }
        // The files were written behind the window's back, so the group is shown again before a
        // check runs on it.
        window.showGroup(0);
    }
    // Runs the check from its panel; the names of the checked records.
    QString run(int position, const QString& keyword) {
        // The click comes last so that the check finds the field and the keyword in place.
        window.checkMenuItem(3)->trigger();
        window.conditionFieldBox().setCurrentIndex(position);
        check.TextSearchCheck->setText(keyword);
        check.CommandSearchCheck->click();
        // No event loop runs between the click and this reading, so the check has to finish its
        // renames within the click.
        return CheckedNames(files());
    }
};

// The condition check on the running address book.
class ConditionCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here makes the framework skip the test body, which relies on `check`
        // being set.
        ASSERT_EQ(book.start(), StartUpResult::Running);
        check = &book.program().conditionCheck();
    }

    // Stores unchecked records named A, B, ... with `field` set to each value.
    void store(int field, const QStringList& values) {
        for (int index = 0; index < values.size(); ++index) {
            Record record;
            record.fields[Record::Name1] = QString(QChar(u'A' + index));
            record.fields[field] = values[index];
            book.writeRecord(0, u"□  "_qs + record.fields[Record::Name1], record);
        }
        // Leaving group 0 and coming back makes the window load it with the files just written.
        book.selectGroup(1);
        book.selectGroup(0);
    }

    // Runs the check from its panel; the names of the checked records.
    QString run(int position, const QString& keyword) {
        book.form().mCheck[3]->trigger();
        book.form().ComboSearchCheck->setCurrentIndex(position);
        check->TextSearchCheck->setText(keyword);
        check->CommandSearchCheck->click();
        return CheckedNames(book.files(0));
    }

    AddressBookFixture book;
    // Points into the started program, so it is null until SetUp has run.
    ConditionCheck* check = nullptr;
};

// All three records start checked, so the run has to take marks away as well as keep them.
TEST_F(ConditionCheckTest, PhoneOneAndTwoAreTestedTogether) {
    for (int index = 0; index < 3; ++index) {
        Record record;
        record.fields[Record::Name1] = QString(QChar(u'A' + index));
        record.fields[Record::Phone1] = index == 0 ? u"03-1111"_qs : QString();
        record.fields[Record::Phone2] = index == 1 ? u"090-03"_qs : QString();
        book.writeRecord(0, u"■  "_qs + record.fields[Record::Name1], record);
    }
    book.selectGroup(1);
    book.selectGroup(0);
    // A record is opened first so that the empty name field below shows that the check cleared it.
    book.select(u"■  A"_qs);
    // A matches by its first phone and B only by its second; C matches by neither and turns to
    // "□", hence two checked and one unchecked. The later run with no keyword leaves C alone
    // checked, so a run replaces the earlier marks and does not add to them.
    EXPECT_EQ(run(kPhone, u"03"_qs), u"AB"_qs);
    EXPECT_EQ(book.countLine(), u"3件(■2件 □1件)"_qs);
    EXPECT_TRUE(book.field(Record::Name1).isEmpty());
    EXPECT_FALSE(book.form().PictureGSubMenu(6)->isVisible());
    // No keyword: the records with both phones empty.
    EXPECT_EQ(run(kPhone, QString()), u"C"_qs);
}

// `field` and `values` go to store(), `position` and `keyword` to run(). `field` is an index into
// the record while `position` is one into the field box, and the two numberings differ. `name`
// becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct CheckCase {
    const char* name;
    int field;
    QStringList values;
    int position;
    const char* keyword;
    const char* checked;
};

class ConditionRules : public ConditionOnPorts, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ConditionRules, MarkTheRecordsWhoseFieldHoldsTheKeyword) {
    const CheckCase& c = GetParam();
    store(c.field, c.values);
    EXPECT_EQ(run(c.position, QString::fromUtf8(c.keyword)), QString::fromUtf8(c.checked));
}

// "東京 港区" is split at the space and both words must occur, so "東京都中央区" fails. An empty keyword
// finds no empty postal code, as that line still holds the name. Memo 2 is taken by its place in
// the file: a one-line memo 1 leaves the marker "ﾒﾓ2" in that part, while the second line of
// "y\r\nz" moves "z" into it.
INSTANTIATE_TEST_SUITE_P(
    Fields, ConditionRules,
    ::testing::Values(
        // Address lines 1 and 2 are joined: the keyword spans them.
        CheckCase{"AddressLines", Record::Address2, {u"港区"_qs, u"区芝"_qs}, kAddress, "京港", ""},
        CheckCase{"TwoWords",
                  Record::Address1,
                  {u"東京都港区"_qs, u"東京都中央区"_qs},
                  kAddress,
                  "東京 港区",
                  "A"},
        CheckCase{
            "AllFieldsEmptyKeyword", Record::Address1, {u"x"_qs, QString()}, kAllFields, "", ""},
        // The postal code line begins with the file name.
        CheckCase{
            "PostalCodeAndName", Record::PostalCode, {u"100"_qs, u"200"_qs}, kPostalCode, "B", "B"},
        CheckCase{"PostalCodeEmptyKeyword",
                  Record::PostalCode,
                  {QString(), u"1"_qs},
                  kPostalCode,
                  "",
                  ""},
        CheckCase{"Memo2HoldsTheTitles", Record::Memo2, {u"x"_qs, QString()}, kMemo2, "様", "AB"},
        CheckCase{"Memo2WithShortMemo1HoldsTheMarker",
                  Record::Memo1,
                  {u"x"_qs, u"y\r\nz"_qs},
                  kMemo2,
                  "ﾒﾓ2",
                  "A"},
        CheckCase{"Memo2WithLongMemo1HoldsItsSecondLine",
                  Record::Memo1,
                  {u"x"_qs, u"y\r\nz"_qs},
                  kMemo2,
                  "z",
                  "B"}),
    [](const auto& info) { return std::string(info.param.name); });

// The two lines join to "東京都港区芝", which holds "港区" although neither line does alone.
TEST_F(ConditionOnPorts, TheAddressKeywordAcrossTheLineBreakMatches) {
    Record record;
    record.fields[Record::Name1] = u"A"_qs;
    record.fields[Record::Address1] = u"東京都港"_qs;
    record.fields[Record::Address2] = u"区芝"_qs;
    writeRecord(u"□  A"_qs, record);
    window.showGroup(0);
    EXPECT_EQ(run(kAddress, u"港区"_qs), u"A"_qs);
}

// A record file written elsewhere with LF line ends only is read line by line like its CR LF
// twin: every field is found on its line.
TEST_F(ConditionOnPorts, AnLfOnlyRecordIsCheckedLikeItsCrLfTwin) {
    Record record;
    record.fields[Record::Name1] = u"A"_qs;
    record.fields[Record::Address1] = u"東京都港"_qs;
    record.fields[Record::Address2] = u"区芝"_qs;
    record.fields[Record::Phone2] = u"090-1234"_qs;
    record.fields[Record::Data1] = u"会員"_qs;
    record.fields[Record::Memo1] = u"一行目\r\n二行目"_qs;
    record.fields[Record::Memo2] = u"メモ二"_qs;
    writeRecord(u"□  A"_qs, record);
    QFile crLf(window.recordPath(0, u"□  A"_qs));
    ASSERT_TRUE(crLf.open(QIODevice::ReadOnly));
    QFile twin(window.recordPath(0, u"□  B"_qs));
    ASSERT_TRUE(twin.open(QIODevice::WriteOnly));
    // The replacement also reaches the break inside memo 1. The twin's contents still name the
    // record A; only its file name says B, and that is the name run() reports.
    twin.write(crLf.readAll().replace("\r\n", "\n"));
    twin.close();
    crLf.close();  // (an open file cannot be renamed on Windows)
    window.showGroup(0);
    constexpr int kData1 = 12, kMemo1 = 10;
    // No field was given "様"; it is found in the titles that belong to the memo 2 part. The empty
    // phone keyword matches neither file because the second phone is filled.
    const std::pair<int, QString> cases[] = {
        {kAddress, u"港区"_qs}, {kPhone, u"1234"_qs}, {kData1, u"会員"_qs}, {kMemo1, u"二行目"_qs},
        {kMemo2, u"メモ二"_qs}, {kMemo2, u"様"_qs},   {kPhone, QString()},
    };
    // The cases share the two files, so each one starts from the marks the previous one left.
    for (const auto& [position, keyword] : cases) {
        SCOPED_TRACE(keyword.toStdString());
        EXPECT_EQ(run(position, keyword), keyword.isEmpty() ? QString() : u"AB"_qs);
    }
    // Memo 1's second line must not be taken for the data field, even with the shorter line ends.
    EXPECT_EQ(run(kData1, u"二行目"_qs), QString());
}

TEST_F(ConditionOnPorts, AnEmptyGroupIsReportedAndARecordUnderBothMarksKeepsOneFile) {
    // With no values this only shows the empty group, so the run has nothing to test and must
    // report that.
    store(Record::Address1, {});
    run(kAddress, u"x"_qs);
    const Message empty{u"このグループには登録がありません"_qs, u"条件チェック"_qs,
                        MessageIcon::Information};
    EXPECT_EQ(dialogs.messages(), QList{empty});

    // "■  A", the newer file, gets "□" and takes the place of "□  A"; tested again under that
    // name it keeps the mark.
    store(Record::Address1, {u"x"_qs});
    // This record has no address, so the keyword "x" fails for it while "□  A" would match.
    writeRecord(u"■  A"_qs, Record{});
    window.showGroup(0);
    run(kAddress, u"x"_qs);
    EXPECT_EQ(files(), QStringList{u"□  A"_qs});
    // The empty address proves that the surviving file is the one that was "■  A".
    EXPECT_EQ(store::ReadRecordFile(window.recordPath(0, u"□  A"_qs)).fields[Record::Address1],
              QString());
}

TEST_F(ConditionCheckTest, TheSortedListIsRebuiltWithTheNewNames) {
    store(Record::Address1, {u"x"_qs, u"y"_qs});
    // Sorting comes before the run so that the sorted list is the one in view when the files are
    // renamed.
    book.program().sorter().SortRecords();
    run(kAddress, u"y"_qs);
    EXPECT_TRUE(book.form().ListNarabi->isVisible());
    // Only B holds "y". Its entry now carries "■" and stands before A, so both the texts and the
    // order were renewed.
    EXPECT_EQ(book.form().ListNarabi->item(0)->text(), u"■  B"_qs);
    EXPECT_EQ(book.form().ListNarabi->item(1)->text(), u"□  A"_qs);
}

}  // namespace
