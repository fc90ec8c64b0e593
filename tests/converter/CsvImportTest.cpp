/*
 * Runs the converter's import by position from end to end: clipboard text or a dropped file goes
 * in, and the messages, the file names and the bytes in the group folder are compared. Answers to
 * the dialogs are queued before the import starts and used up in order, so a test has to queue
 * them in the order in which the questions come. A few tests leave the window out and check the
 * byte survey and the table readers directly. The last one lets two importer processes work on the
 * same group and looks for lost records.
 */
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <array>

#include "converter/ActionIcon.h"
#include "converter/CsvFileText.h"
#include "converter/TableText.h"
#include "store/RecordFile.h"
#include "tests/converter/ConverterFixture.h"

using namespace convertertest;
using platform::dialogs::Answer;
using store::Record;

namespace {

// An import asks this before it stores anything. Tests that compare messages().mid(1) usually skip
// it that way; the others expect it in full, line break included.
const QString kStartQuestion = QStringLiteral(
    "インポートを開始しますか？\r\n"
    "※すでに同名の登録がある場合は上書きされる可能性がありますので、ご注意下さい");

// A row of clipboard cells with name 1 and the rest empty.
QString NameRow(const QString& name) { return QStringLiteral("\t\t\t\t%1\r\n").arg(name); }

}  // namespace

// Also the base of the two parameterised fixtures below. The program is already running when a
// test body begins, so record files a test writes itself stay unknown to the program's list until
// RefreshGroupSummary is called.
class CsvImportTest : public ConverterTest {
  protected:
    void SetUp() override { start(); }

    // The click runs the whole import, questions included, before it returns. The answers must
    // therefore be queued before this call, and the results can be checked right after it.
    void importClipboard(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        click(form().Image1[3]);
    }
    // fileName is the complete name, with its mark and two spaces in front, as in "■  山田"; the
    // mark is part of the name on disk, so a record stored under the other mark is a different
    // path.
    QString recordPath(int group, const QString& fileName) const {
        return groupFolder(group) + u'/' + fileName;
    }
};

TEST_F(CsvImportTest, AnExportedGroupComesBackWholeInAnEmptyGroup) {
    // The three records cover what a round trip could lose: the last data field, line breaks in
    // both memos, quotes inside a cell, and a record with nothing but a name.
    Record first;
    first.fields[Record::PostalCode] = QStringLiteral("100-0001");
    first.fields[Record::Address1] = QStringLiteral("東京都千代田区1-2");
    first.fields[Record::Name1] = QStringLiteral("佐藤花子");
    first.fields[Record::Data1 + 9] = QStringLiteral("データ十");
    first.fields[Record::IndexMark] = QStringLiteral("サ");
    first.fields[Record::Memo1] = QStringLiteral("一行目\r\n二行目");
    first.fields[Record::Memo2] = QStringLiteral("メモ2の1\r\nメモ2の2");
    Record second;
    second.fields[Record::Name1] = QStringLiteral("山田太郎");
    second.fields[Record::Company] = QStringLiteral("\"Sunny\" Co");
    second.fields[Record::Memo1] = QStringLiteral("メモ");
    Record third;
    third.fields[Record::Name1] = QStringLiteral("鈴木");
    EXPECT_TRUE(store::WriteRecordFile(recordPath(0, QStringLiteral("□  佐藤花子")), first,
                                       platform::text::WritePolicy::ChosenByUser())
                    .written);
    EXPECT_TRUE(store::WriteRecordFile(recordPath(0, QStringLiteral("■  山田太郎")), second,
                                       platform::text::WritePolicy::ChosenByUser())
                    .written);
    EXPECT_TRUE(store::WriteRecordFile(recordPath(0, QStringLiteral("□  鈴木")), third,
                                       platform::text::WritePolicy::ChosenByUser())
                    .written);
    // The files were written behind the program's back; without this the list the export works
    // from would not have been read again.
    program().groups().RefreshGroupSummary();

    const QString csv = temp.file(QStringLiteral("group0.csv"));
    // The path is queued before the output button is clicked, because the click opens the file
    // dialog that takes it.
    click(form().Image1[1]);
    dialogs.chooseFile(csv);
    form().CommandOutPut[0]->click();

    // Group 1 is empty, so no name matches and no overwrite question needs an answer. Back in
    // group 0 the same names would be asked about.
    form().ComboG->setCurrentIndex(1);
    dialogs.answer(Answer::Yes);
    dropFile(form().Image1[3], csv);
    // Message 0 belongs to the export here, so the start question is still part of the comparison.
    // The header row of the exported file counts neither as stored nor as failed.
    EXPECT_EQ(messages().mid(1), (QStringList{kStartQuestion, "3件成功　0件失敗しました"}));
    EXPECT_TRUE(form().PictureNBar0->isHidden());

    // Every record is stored checked; memo 2 comes back after a marker line in memo 1.
    EXPECT_EQ(recordFiles(1), (QStringList{"■  佐藤花子", "■  山田太郎", "■  鈴木"}));
    // The 21 field lines come before the memo: Data1 is at index 10, so Data1 + 9 is the line at
    // index 19, and the index mark follows at 20.
    EXPECT_EQ(fileBytes(recordPath(1, QStringLiteral("■  佐藤花子"))),
              Cp932Lines(ImportedLines({"100-0001", "東京都千代田区1-2",
                                        "",         "",
                                        "佐藤花子", "",
                                        "",         "",
                                        "",         "",
                                        "",         "",
                                        "",         "",
                                        "",         "",
                                        "",         "",
                                        "",         "データ十",
                                        "サ"},
                                       {"一行目", "二行目", "<ﾒﾓ2>", "メモ2の1", "メモ2の2"})));
    // In the file memo 2 lies behind the marker inside memo 1, but reading splits the two again,
    // so all fields equal those of the original. The path is built with ■ even for the records
    // that were □ before.
    for (const Record& original : {first, second, third}) {
        const Record back = store::ReadRecordFile(
            recordPath(1, QStringLiteral("■  ") + original.fields[Record::Name1]));
        EXPECT_EQ(back.fields, original.fields) << original.fields[Record::Name1].toStdString();
    }
    // The compared text is exactly 14 characters long, so whatever the label shows after the
    // counts does not matter here.
    EXPECT_EQ(form().LabelInfo->text().left(14), QStringLiteral("保存：3件(■3件 □0件)"));
}

TEST_F(CsvImportTest, ACsvFileOfAnotherProgramImportsWithQuotedCellsEmptyLinesAndLongRows) {
    const QString csv = temp.file(QStringLiteral("other.csv"));
    // The script writes the sheet to the path it is given. QProcess::execute returns a negative
    // value when the program cannot be started, so a machine without python3 stops here and not at
    // a confusing comparison later.
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("python3"),
                          {QStringLiteral(CONVERTER_TEST_SOURCE_DIR "/make_cp932_csv.py"), csv}),
        0);
    dialogs.answer(Answer::Yes);
    dropFile(form().Image1[3], csv);

    // Six rows: the header, two records, two empty lines and a row without name 1.
    EXPECT_EQ(messages(), (QStringList{kStartQuestion, "2件成功　3件失敗しました"}));
    EXPECT_EQ(recordFiles(0), (QStringList{"■  佐藤花子", "■  高橋"}));
    // A comma inside a field is stored as "#$%&": "1-1, 2F" in the sheet becomes "1-1#$%& 2F" in
    // the record file. Quotes within a cell are kept as they are.
    EXPECT_EQ(fileBytes(recordPath(0, QStringLiteral("■  佐藤花子"))),
              Cp932Lines(ImportedLines({"100-0001",
                                        "東京都千代田区1-1#$%& 2F",
                                        "",
                                        "\"Sunny\" 株式会社",
                                        "佐藤花子",
                                        "",
                                        "03-1111-2222",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "サ"},
                                       {"一行目", "二行目"})));
    // Cells beyond the memo column are not dropped: each of the eight becomes a further line of
    // memo 1, in column order.
    EXPECT_EQ(
        fileBytes(recordPath(0, QStringLiteral("■  高橋"))),
        Cp932Lines(ImportedLines({"", "", "", "", "高橋"}, {"メモ", "列22", "列23", "列24", "列25",
                                                            "列26", "列27", "列28", "列29"})));
    // Reading turns "#$%&" back into the comma, so the program sees the address as it was in the
    // sheet.
    const Record sato = store::ReadRecordFile(recordPath(0, QStringLiteral("■  佐藤花子")));
    EXPECT_EQ(sato.fields[Record::Address1], QStringLiteral("東京都千代田区1-1, 2F"));
    EXPECT_EQ(sato.fields[Record::Memo1], QStringLiteral("一行目\r\n二行目"));
}

// One import into group 0. The existing files are written first and the clipboard is imported over
// them; answers holds the replies after the Yes to the start question, in the order of the
// questions. The name becomes part of the test's name, so it may hold letters, digits and
// underscores only.
struct NumberedNameCase {
    const char* name;
    QStringList existing;
    QString clipboard;
    QList<Answer> answers;
    QStringList expectedFiles;
    QStringList expectedMessages;  // after the start question, up to the result
};

// WithParamInterface adds the parameter to a fixture that is already a test class; TestWithParam
// would bring in a second test base.
class NumberedNameTest : public CsvImportTest,
                         public ::testing::WithParamInterface<NumberedNameCase> {};

// An entry matches when its name begins with the row's name, so "山田" is asked about "■  山田太郎". No
// moves on to the next match, and after the last one the row gets a number: 1 after three spaces,
// or one more than the number the last match ends in, as "Room 101" gives "Room 102". Rows stored
// earlier in the same import count as matches too, which is why the second "山田太郎" is asked about
// twice.
TEST_P(NumberedNameTest, StoresBesideOrOverTheMatchingRecords) {
    for (const QString& file : GetParam().existing) writeRecord(0, file, {"old"});
    program().groups().RefreshGroupSummary();
    // The Yes to the start question must be queued ahead of the answers of the case.
    dialogs.answer(Answer::Yes);
    for (Answer answer : GetParam().answers) dialogs.answer(answer);
    importClipboard(GetParam().clipboard);
    EXPECT_EQ(recordFiles(0), GetParam().expectedFiles);
    EXPECT_EQ(messages().mid(1), GetParam().expectedMessages);
    // An answer left over means the import asked fewer questions than the case describes, which
    // the files alone might not show.
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

// The question names the row's name first and then the list entry with its mark, so the two differ
// whenever a shorter name meets a longer one.
QString Asked(const QString& name, const QString& entry) {
    return name + QStringLiteral(" は既に登録されています。\r\n'") + entry +
           QStringLiteral("' に上書き保存しますか？");
}

// The cut names follow from their length in UTF-8: the mark and two spaces take 5 bytes and each 漢
// takes 3, so 83 of them give 5 + 249 = 254 bytes, and with the four characters of the number 82
// give 5 + 246 + 4 = 255. One more 漢 would pass the 255 bytes that common file systems allow for a
// name. In the case of No to all, the first No still moves on to the second match of the same row;
// the three numbered rows are then summed up in the result.
INSTANTIATE_TEST_SUITE_P(
    , NumberedNameTest,
    ::testing::Values(
        NumberedNameCase{"shorter_name_beside_a_longer_one",
                         {"■  山田太郎"},
                         NameRow("山田"),
                         {Answer::No},
                         {"■  山田   1", "■  山田太郎"},
                         {Asked("山田", "■  山田太郎"), "■  山田   1として登録します",
                          "1件成功　0件失敗しました"}},
        NumberedNameCase{"the_same_name_twice",
                         {"■  山田太郎"},
                         NameRow("山田太郎") + NameRow("山田太郎"),
                         {Answer::No, Answer::No, Answer::No},
                         {"■  山田太郎", "■  山田太郎   1", "■  山田太郎   2"},
                         {Asked("山田太郎", "■  山田太郎"), "■  山田太郎   1として登録します",
                          Asked("山田太郎", "■  山田太郎"), Asked("山田太郎", "■  山田太郎   1"),
                          "■  山田太郎   2として登録します", "2件成功　0件失敗しました"}},
        // A name too long for a file name is cut to fit, its number kept.
        NumberedNameCase{
            "a_name_too_long_for_a_file_name",
            {},
            NameRow(QString(120, u'漢')) + NameRow(QString(120, u'漢')),
            {Answer::No},
            {"■  " + QString(82, u'漢') + "   1", "■  " + QString(83, u'漢')},
            {Asked(QString(120, u'漢'), "■  " + QString(83, u'漢')),
             "■  " + QString(82, u'漢') + "   1として登録します", "2件成功　0件失敗しました"}},
        NumberedNameCase{"a_number_at_the_end_of_the_matching_name",
                         {"□  Room 101"},
                         NameRow("Room"),
                         {Answer::No},
                         {"■  Room 102", "□  Room 101"},
                         {Asked("Room", "□  Room 101"), "■  Room 102として登録します",
                          "1件成功　0件失敗しました"}},
        NumberedNameCase{"overwriting_keeps_the_name_and_the_mark",
                         {"□  山田太郎"},
                         NameRow("山田太郎"),
                         {Answer::Yes},
                         {"□  山田太郎"},
                         {Asked("山田太郎", "□  山田太郎"), "1件成功　0件失敗しました"}},
        // The last match gives 1, but "山田   1" is taken: the next free number is used.
        NumberedNameCase{"a_taken_number_is_skipped",
                         {"■  山田   1", "■  山田太郎"},
                         NameRow("山田"),
                         {Answer::No, Answer::No},
                         {"■  山田   1", "■  山田   2", "■  山田太郎"},
                         {Asked("山田", "■  山田   1"), Asked("山田", "■  山田太郎"),
                          "■  山田   2として登録します", "1件成功　0件失敗しました"}},
        // An answer for all rows asks once: every later match is overwritten, or every later
        // row numbered without a message of its own.
        NumberedNameCase{"yes_to_all_overwrites_the_first_match_of_every_row",
                         {"□  佐藤", "□  山田", "□  山田   1"},
                         NameRow("山田") + NameRow("佐藤") + NameRow("鈴木"),
                         {Answer::YesToAll},
                         {"■  鈴木", "□  佐藤", "□  山田", "□  山田   1"},
                         {Asked("山田", "□  山田"), "3件成功　0件失敗しました"}},
        NumberedNameCase{
            "no_to_all_numbers_every_row_after_the_last_match",
            {"□  佐藤", "□  山田", "□  山田   1"},
            NameRow("山田") + NameRow("佐藤") + NameRow("山田"),
            {Answer::No, Answer::NoToAll},
            {"■  佐藤   1", "■  山田   2", "■  山田   3", "□  佐藤", "□  山田", "□  山田   1"},
            {Asked("山田", "□  山田"), Asked("山田", "□  山田   1"),
             "3件成功　0件失敗しました\r\n"
             "3件は同名の登録があるため番号を付けて登録しました"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Needs two answers, one for the start and one for the overwriting. The new record replaces the
// file as a whole, so nothing of "old" remains, while the □ of the file name stays.
TEST_F(CsvImportTest, OverwritingReplacesTheContentsOfTheChosenFile) {
    writeRecord(0, QStringLiteral("□  山田太郎"), {"old"});
    program().groups().RefreshGroupSummary();
    dialogs.answer(Answer::Yes);
    dialogs.answer(Answer::Yes);
    importClipboard(QStringLiteral("100-0001\t\t\t\t山田太郎\r\n"));
    EXPECT_EQ(fileBytes(recordPath(0, QStringLiteral("□  山田太郎"))),
              Cp932Lines(ImportedLines({"100-0001", "", "", "", "山田太郎"}, {""})));
}

// A file that came after the list was read (another program's) is never written over: the
// record takes the next free number when the rows are stored.
TEST_F(CsvImportTest, AFileTheListDoesNotHoldIsNeverReplaced) {
    // The refresh has to come before the file is written: the list is then read while the group is
    // empty. In the other order the import would ask about overwriting, and no answer is queued
    // for that.
    program().groups().RefreshGroupSummary();
    writeRecord(0, QStringLiteral("■  山田"), {"other"});
    dialogs.answer(Answer::Yes);
    importClipboard(NameRow(QStringLiteral("山田")));
    EXPECT_EQ(recordFiles(0), (QStringList{"■  山田", "■  山田   1"}));
    // The other program's contents are still there byte for byte, and the row went to a file of
    // its own.
    EXPECT_EQ(fileBytes(recordPath(0, QStringLiteral("■  山田"))), Cp932Lines({"other"}));
    EXPECT_EQ(
        store::ReadRecordFile(recordPath(0, QStringLiteral("■  山田   1"))).fields[Record::Name1],
        QStringLiteral("山田"));
}

TEST_F(CsvImportTest, NamesWithPathCharactersStayInsideTheGroupFolder) {
    // Names that would lead to a parent folder, a subfolder or a drive if they were used as a path
    // unchanged.
    const QStringList names{"../外", "a/b", "..\\..\\x", "C:", ".."};
    QString rows;
    for (const QString& name : names) rows += NameRow(name);
    // Taken before the import and compared afterwards, so that a file or folder created beside the
    // group folder shows up.
    const QStringList before = QDir(dataRoot() + QStringLiteral("Add_Data")).entryList();
    dialogs.answer(Answer::Yes);
    importClipboard(rows);
    EXPECT_EQ(messages().last(), QStringLiteral("5件成功　0件失敗しました"));
    // One unfit character turns the whole name full-width, not just that character: "a/b" becomes
    // "ａ／ｂ". The name ".." can stay, since the mark and spaces in front make it an ordinary file
    // name.
    EXPECT_EQ(recordFiles(0),
              (QStringList{"■  ..", "■  ．．／外", "■  ．．￥．．￥ｘ", "■  ａ／ｂ", "■  Ｃ："}));
    EXPECT_EQ(QDir(dataRoot() + QStringLiteral("Add_Data")).entryList(), before);
    // Folders are counted here as well, so a subfolder made from "a/b" would raise the number
    // above five.
    EXPECT_EQ(QDir(groupFolder(0)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 5);
}

TEST_F(CsvImportTest, ClipboardCellsImportRowByRow) {
    // A spreadsheet quotes a cell holding a line break; the last row lacks its line end.
    const QString text = QStringLiteral(
        "郵便番号\t住所１\t住所２\t会社名など\t氏名１\r\n"
        "100-0001\t東京都\t\t株式会社A, B\t佐藤\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\"上\n下\"\r\n"
        "\r\n"
        "\t\t\t\t伊藤\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\tメモ\t\t\t追記");
    // Collects the width of the bar at the moment a message is shown. A hidden bar gives -1, so it
    // cannot be confused with a visible bar that is still empty, which gives 0.
    QList<int> widths;
    dialogs.whenMessageShown = [&] {
        widths.append(form().PictureNBar0->isHidden() ? -1 : form().ShapeNBar1->width());
    };
    dialogs.answer(Answer::Yes);
    importClipboard(text);
    // The empty row is the failure; the header row is counted on neither side.
    EXPECT_EQ(messages(), (QStringList{kStartQuestion, "2件成功　1件失敗しました"}));
    // The question comes with an empty bar; the rows fill its second half, the last of the
    // four rows starting at seven eighths.
    const int inner = form().PictureNBar0->width() - 2;
    // Three of the four rows are done when the last one starts, the header and the empty row
    // included: 0.5 + 0.5 × 3/4 = 0.875. The conversion to int cuts the fraction off.
    EXPECT_EQ(widths, (QList<int>{0, int(inner * 0.875)}));
    EXPECT_EQ(dialogs.messages().last().title, QStringLiteral("インポート"));
    // The line feed inside the quoted cell becomes a line break between two memo lines. The comma
    // did not split the company cell, because the cells are separated by TABs, and is stored as
    // "#$%&".
    EXPECT_EQ(fileBytes(recordPath(0, QStringLiteral("■  佐藤"))),
              Cp932Lines(ImportedLines({"100-0001", "東京都", "", "株式会社A#$%& B", "佐藤"},
                                       {"上", "下"})));
    // The empty cells between the memo and the last cell leave no empty lines in the memo.
    EXPECT_EQ(fileBytes(recordPath(0, QStringLiteral("■  伊藤"))),
              Cp932Lines(ImportedLines({"", "", "", "", "伊藤"}, {"メモ", "追記"})));
    EXPECT_TRUE(form().PictureNBar0->isHidden());
}

// After an import the list shows the files it held and those stored, in name order, and the
// summary line counts them all.
TEST_F(CsvImportTest, TheListShowsTheStoredRecordsAmongThoseItHeld) {
    // Both files are in the list before the import, so the result must merge three new names
    // between two old ones instead of adding them at the end.
    writeRecord(0, QStringLiteral("□  山田"), {"old"});
    writeRecord(0, QStringLiteral("■  佐藤"), {"old"});
    program().groups().RefreshGroupSummary();
    dialogs.answer(Answer::Yes);
    importClipboard(NameRow(QStringLiteral("伊藤")) + NameRow(QStringLiteral("阿部")) +
                    NameRow(QStringLiteral("Abe")));
    QStringList shown;
    const QAbstractItemModel& list = *form().FileG->model();
    for (int row = 0; row < list.rowCount(); ++row)
        shown.append(list.index(row, 0).data().toString());
    // The kanji follow their character codes and not their reading: 伊 is U+4F0A, 佐 U+4F50 and 阿
    // U+963F, so 阿部 comes last among the ■ names. ■ (U+25A0) comes before □ (U+25A1).
    EXPECT_EQ(shown, (QStringList{"■  Abe", "■  伊藤", "■  佐藤", "■  阿部", "□  山田"}));
    // The list is put together by the import; comparing it with the folder shows that both hold
    // the same names in the same order.
    EXPECT_EQ(shown, recordFiles(0));
    EXPECT_TRUE(form().LabelInfo->text().startsWith(QStringLiteral("保存：5件(■4件 □1件)\r\n")))
        << form().LabelInfo->text().toStdString();
}

// A row whose name cell is a heading such as お名前 or 氏名 is left out without counting as failed,
// even when it is the last row and not the first.
TEST_F(CsvImportTest, HeaderRowsNamedEitherWayAreNoRecords) {
    dialogs.answer(Answer::Yes);
    importClipboard(QStringLiteral("〒\t住所\t\t\tお名前\r\n\t\t\t\t山田\r\n\t\t\t\t氏名\r\n"));
    EXPECT_EQ(messages().last(), QStringLiteral("1件成功　0件失敗しました"));
    EXPECT_EQ(recordFiles(0), QStringList{"■  山田"});
}

TEST_F(CsvImportTest, CharactersCodePage932CannotHoldAreReplacedAndCounted) {
    dialogs.answer(Answer::Yes);
    // The emoji counts as one character although it takes two UTF-16 units: one in the name and
    // two Hangul in the memo make the 3 of the message.
    importClipboard(QStringLiteral("\t\t\t\t山田😀\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t한글\r\n"));
    EXPECT_EQ(
        messages().last(),
        QStringLiteral("1件成功　0件失敗しました\r\n保存できない文字3文字を「?」に置き換えました"));
    // "?" is no file-name character: the name is written in full-width characters.
    EXPECT_EQ(recordFiles(0), QStringList{"■  山田？"});
    // Inside the record the replacement stays a plain "?"; the full-width form is used for the
    // file name alone.
    EXPECT_EQ(fileBytes(recordPath(0, QStringLiteral("■  山田？"))),
              Cp932Lines(ImportedLines({"", "", "", "", "山田?"}, {"??"})));
}

TEST_F(CsvImportTest, AnEmptyClipboardOrOneWithoutRowsIsRefused) {
    // Without cells the click offers a file; cancelling it leaves the hint.
    dialogs.chooseFile(QString());
    // A quoted empty cell is text on the clipboard but counts as no cells, so the click asks for a
    // file instead of asking to start.
    importClipboard(QStringLiteral("\"\""));
    EXPECT_EQ(dialogs.fileDialogs(), QStringList{QStringLiteral("インポートするファイルの選択|")});
    dialogs.answer(Answer::Yes);
    // A single cell without a TAB does get as far as the start question and is refused after the
    // Yes, which is why three messages are expected in all.
    importClipboard(QStringLiteral("一つのセル"));
    ASSERT_EQ(dialogs.messages().size(), 3);
    EXPECT_EQ(dialogs.messages()[0],
              (platform::dialogs::Message{
                  QStringLiteral("説明書をよくお読みの上クリックして下さい"),
                  QStringLiteral("インポート"), platform::dialogs::MessageIcon::Information,
                  platform::dialogs::MessageButtons::Ok, Answer::Ok}));
    EXPECT_EQ(dialogs.messages()[1].text, kStartQuestion);
    EXPECT_EQ(dialogs.messages()[2],
              (platform::dialogs::Message{
                  QStringLiteral("データがありません\r\n※説明書をよくお読みの上クリックして下さい"),
                  QStringLiteral("インポート"), platform::dialogs::MessageIcon::Exclamation,
                  platform::dialogs::MessageButtons::Ok, Answer::Ok}));
    EXPECT_TRUE(recordFiles(0).isEmpty());
    EXPECT_TRUE(form().PictureNBar0->isHidden());
}

// Tried once from the clipboard and once from a file, since both ways ask. After a No there is no
// result message, so the two questions are all that was shown.
TEST_F(CsvImportTest, AnsweringNoImportsNothing) {
    dialogs.answer(Answer::No);
    importClipboard(NameRow("山田"));
    const QString csv = temp.file(QStringLiteral("rows.csv"));
    temp.write(QStringLiteral("rows.csv"), Cp932Lines({",,,,山田"}));
    dialogs.answer(Answer::No);
    dropFile(form().Image1[3], csv);
    EXPECT_EQ(messages(), (QStringList{kStartQuestion, kStartQuestion}));
    EXPECT_TRUE(recordFiles(0).isEmpty());
    EXPECT_TRUE(form().PictureNBar0->isHidden());
}

TEST_F(CsvImportTest, TabsSeparateTheCellsOfAFileAsCommasDo) {
    // A spreadsheet's tab-separated text, which leaves a cell holding a comma unquoted.
    const QString path = temp.file(QStringLiteral("rows.txt"));
    // The quoted cell holds a TAB and the last row an unquoted comma. Neither may split its cell,
    // or the names behind them would slip out of the name column.
    temp.write(QStringLiteral("rows.txt"),
               Cp932Lines({"郵便番号\t住所１\t住所２\t会社名など\t氏名１",
                           "100-0001\t東京都\t\t\"A\tB\"\t佐藤", "\t\t丸の内1-1, 2F\t\t工藤"}));
    dialogs.answer(Answer::Yes);
    dropFile(form().Image1[3], path);
    EXPECT_EQ(messages().last(), QStringLiteral("2件成功　0件失敗しました"));
    EXPECT_EQ(fileBytes(recordPath(0, QStringLiteral("■  佐藤"))),
              Cp932Lines(ImportedLines({"100-0001", "東京都", "", "A\tB", "佐藤"}, {""})));
    EXPECT_EQ(fileBytes(recordPath(0, QStringLiteral("■  工藤"))),
              Cp932Lines(ImportedLines({"", "", "丸の内1-1#$%& 2F", "", "工藤"}, {""})));
    EXPECT_EQ(recordFiles(0), (QStringList{"■  佐藤", "■  工藤"}));
}

// A comma-separated file saved by a spreadsheet that writes a cell holding a TAB unquoted: the
// TAB stays in its cell and the later columns keep their places.
TEST_F(CsvImportTest, ATabInACellOfACommaSeparatedFileStaysInTheCell) {
    const QString path = temp.file(QStringLiteral("saved.csv"));
    // If the TAB in "A\tB" split the cell, 佐藤 and 花子 would move one column to the right and the
    // row would be stored under the wrong name.
    temp.write(QStringLiteral("saved.csv"),
               Cp932Lines({"郵便番号,住所１,住所２,会社名など,氏名１,氏名２",
                           "100-0001,東京都,,A\tB,佐藤,花子", "\"1\t2\",,,,工藤,"}));
    dialogs.answer(Answer::Yes);
    dropFile(form().Image1[3], path);
    EXPECT_EQ(messages().last(), QStringLiteral("2件成功　0件失敗しました"));
    EXPECT_EQ(fileBytes(recordPath(0, QStringLiteral("■  佐藤"))),
              Cp932Lines(ImportedLines({"100-0001", "東京都", "", "A\tB", "佐藤", "花子"}, {""})));
    EXPECT_EQ(fileBytes(recordPath(0, QStringLiteral("■  工藤"))),
              Cp932Lines(ImportedLines({"1\t2", "", "", "", "工藤"}, {""})));
}

TEST_F(CsvImportTest, AFileThatCannotBeReadIsReported) {
    dialogs.answer(Answer::Yes);
    // A folder is dropped, which cannot be opened and read as a file. The start question still
    // comes first and needs its answer.
    dropFile(form().Image1[3], temp.path());
    EXPECT_EQ(messages().last(), QStringLiteral("ファイルを読み込めません\r\n") + temp.path());
}

TEST_F(CsvImportTest, TheStopButtonEndsTheImportAndKeepsWhatWasStored) {
    writeRecord(0, QStringLiteral("□  山田"), {"old"});
    program().groups().RefreshGroupSummary();
    const QString csv = temp.file(QStringLiteral("rows.csv"));
    temp.write(QStringLiteral("rows.csv"), Cp932Lines({",,,,佐藤", ",,,,山田", ",,,,鈴木"}));
    // The user clicks the stop button while the question about the second row is open; the
    // window handles the click as soon as the box is closed.
    dialogs.whenMessageShown = [&] {
        // The timer leaves the click to the event loop instead of running it inside the hook,
        // while the box is still being shown. The count of messages limits the click to one point
        // of the import.
        if (dialogs.messages().size() == 1 && !form().CommandStop->isHidden())
            QTimer::singleShot(0, form().CommandStop, &QPushButton::click);
    };
    // The answers belong, in order, to the start question, the overwriting of 山田 and the question
    // whether to stop.
    dialogs.answer(Answer::Yes);
    dialogs.answer(Answer::No);
    dialogs.answer(Answer::Yes);
    dropFile(form().Image1[3], csv);
    // The row that was being asked about is finished and stored before the stop question comes, so
    // two records count as stored; 鈴木 is not reached and does not count as failed.
    EXPECT_EQ(messages().mid(1),
              (QStringList{Asked("山田", "□  山田"), "■  山田   1として登録します",
                           "インポートを中止しますか？\r\n"
                           "※ここまでに登録したデータはそのまま残ります",
                           "2件成功　0件失敗しました\r\n途中でインポートを中止しました"}));
    EXPECT_EQ(recordFiles(0), (QStringList{"■  佐藤", "■  山田   1", "□  山田"}));
    // After a stop the window must be usable again: the stop button is gone and another group can
    // be chosen.
    EXPECT_TRUE(form().CommandStop->isHidden());
    EXPECT_TRUE(form().ComboG->isEnabled());
    // Takes the text before the first carriage return, which is the line with the counts.
    EXPECT_EQ(form().LabelInfo->text().section(u'\r', 0, 0),
              QStringLiteral("保存：3件(■2件 □1件)"));
}

// The same sheet in one encoding. kind is how the file should be recognised, and it decides
// whether the result message must mention UTF-8.
struct EncodingCase {
    const char* name;
    QByteArray bytes;
    converter::CsvKind kind;
};

class CsvEncodingTest : public CsvImportTest, public ::testing::WithParamInterface<EncodingCase> {};

// Holds a quoted comma and a name in half-width katakana, which take one byte per character in
// code page 932 but three in UTF-8, so reading the sheet in the wrong encoding changes the stored
// names.
const QString kSheet = QStringLiteral(
    "郵便番号,住所１,住所２,会社名など,氏名１\r\n100-0001,東京都千代田区,\"丸の内1-1, "
    "2F\",,山田太郎\r\n"
    ",,,,ｱｲｳ　佐藤\r\n");

// The same sheet as code page 932, as UTF-8 with and without its byte-order mark: the same
// records, and the result tells how the file was read.
TEST_P(CsvEncodingTest, TheSameSheetImportsTheSameRecords) {
    temp.write(QStringLiteral("sheet.csv"), GetParam().bytes);
    dialogs.answer(Answer::Yes);
    dropFile(form().Image1[3], temp.file(QStringLiteral("sheet.csv")));
    // A UTF-8 file gets the extra line with or without the byte-order mark; for code page 932 the
    // result stays as short as in the other tests.
    const bool utf8 = GetParam().kind == converter::CsvKind::Utf8;
    EXPECT_EQ(messages().last(),
              QStringLiteral("2件成功　0件失敗しました") +
                  (utf8 ? QStringLiteral("\r\n文字コード：UTF-8のファイルとして読み込みました")
                        : QString()));
    EXPECT_EQ(recordFiles(0), (QStringList{"■  山田太郎", "■  ｱｲｳ　佐藤"}));
    EXPECT_EQ(fileBytes(recordPath(0, QStringLiteral("■  山田太郎"))),
              Cp932Lines(ImportedLines(
                  {"100-0001", "東京都千代田区", "丸の内1-1#$%& 2F", "", "山田太郎"}, {""})));
}

INSTANTIATE_TEST_SUITE_P(
    , CsvEncodingTest,
    ::testing::Values(EncodingCase{"cp932", testsupport::Cp932(kSheet), converter::CsvKind::Cp932},
                      EncodingCase{"utf8_with_bom", "\xEF\xBB\xBF" + kSheet.toUtf8(),
                                   converter::CsvKind::Utf8},
                      EncodingCase{"utf8", kSheet.toUtf8(), converter::CsvKind::Utf8}),
    [](const auto& info) { return std::string(info.param.name); });

// Code page 932 names of half-width katakana whose bytes also form UTF-8 ("ϴ", "ж"), and a
// file that ends on a half-width katakana without a line end: stored as the names they are.
TEST_F(CsvImportTest, HalfWidthKatakanaThatLooksLikeUtf8ImportsAsCodePage932) {
    // ﾏｴ is the bytes CF B4 and ﾐｶ is D0 B6, both complete two-byte sequences in UTF-8. ﾑ is D1,
    // which would begin such a sequence but is the last byte of the file, so the file as a whole
    // is not valid UTF-8.
    temp.write(QStringLiteral("kana.csv"), testsupport::Cp932(",,,,ﾏｴ\r\n,,,,ﾐｶ\r\n,,,,ﾑ"));
    dialogs.answer(Answer::Yes);
    dropFile(form().Image1[3], temp.file(QStringLiteral("kana.csv")));
    EXPECT_EQ(messages().last(), QStringLiteral("3件成功　0件失敗しました"));
    EXPECT_EQ(recordFiles(0), (QStringList{"■  ﾏｴ", "■  ﾐｶ", "■  ﾑ"}));
}

// The survey of a file given in pieces of three bytes: its encoding, whether it is a text, and
// whether commas outside quotes separate its cells.
TEST(SurveyCsvBytes, TellsTheEncodingTheSeparatorAndBinaryFiles) {
    using converter::CsvKind;
    // Literals that contain a zero byte are given with their length, because a QByteArray made
    // from a plain C string ends at the first zero. The two results are independent: the last case
    // is no text and still has a comma outside quotes.
    const struct {
        QByteArray bytes;
        CsvKind kind;
        bool commaSeparated;
    } cases[] = {
        {"a,b\r\n", CsvKind::Cp932, true},
        {"a\tb\r\n", CsvKind::Cp932, false},
        // Commas inside quoted cells only: the TABs separate.
        {"\"1,2\"\tb\r\n\"x\r\n,y\"\r\n", CsvKind::Cp932, false},
        {"\"a\tb\",c\r\n", CsvKind::Cp932, true},
        {QStringLiteral("メモ").toUtf8(), CsvKind::Utf8, false},
        {QStringLiteral("café").toUtf8(), CsvKind::Utf8, false},
        // Code page 932 whose bytes happen to be valid UTF-8 ("ﾃＡ" is "Â`" in UTF-8).
        {"\xC3\x82\x60", CsvKind::Cp932, false},
        // Broken UTF-8 is code page 932.
        {"\xE3\x81", CsvKind::Cp932, false},
        {QByteArray("PK\x03\x04\x14\x00\x06\x00", 8), CsvKind::NotText, false},
        {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", CsvKind::NotText, false},
        {QByteArray("a,b\0c", 5), CsvKind::NotText, true},
    };
    for (const auto& c : cases) {
        qsizetype at = 0;
        // The callback fills the next piece and returns false once nothing is left. The pieces cut
        // through cells: the first piece of "\"1,2\"\tb" ends just after the comma, so the survey
        // has to remember the open quote from one piece to the next.
        const converter::CsvSurvey survey = converter::SurveyCsvBytes([&](QByteArray& piece) {
            piece = c.bytes.mid(at, 3);
            at += 3;
            return !piece.isEmpty();
        });
        // The bytes are printed in hexadecimal because several cases are not readable as text.
        EXPECT_EQ(survey.kind, c.kind) << c.bytes.toHex().toStdString();
        EXPECT_EQ(survey.commaSeparated, c.commaSeparated) << c.bytes.toHex().toStdString();
    }
}

TEST_F(CsvImportTest, AWorkbookOrABinaryFileStoresNothingAndSaysWhy) {
    for (const QString& name : {QStringLiteral("book.xlsx"), QStringLiteral("data.bin")}) {
        // The lengths keep the zero bytes in the data. Up to its zero byte the second file looks
        // like a row with the name abc, and it must still not be stored in part.
        temp.write(name, name.endsWith(QStringLiteral(".xlsx"))
                             ? QByteArray("PK\x03\x04\x14\x00\x06\x00\x08\x00", 10)
                             : QByteArray(",,,,abc\0\x01\x02", 10));
        // The start question comes before the file is examined, so each of the two files uses up
        // one Yes.
        dialogs.answer(Answer::Yes);
        dropFile(form().Image1[3], temp.file(name));
        EXPECT_EQ(
            messages().last(),
            temp.file(name) +
                QStringLiteral("\r\nはCSVファイルではないため読み込めません\r\n"
                               "表計算ソフトでCSV形式で保存したファイルをドロップして下さい"));
    }
    EXPECT_TRUE(recordFiles(0).isEmpty());
    EXPECT_TRUE(form().PictureNBar0->isHidden());
}

TEST(SplitTableText, QuotesOnlyCellsThatAreQuotedWhole) {
    using converter::SplitTableText;
    // An opening quote without its closing one is an ordinary character and takes no rows.
    EXPECT_EQ(SplitTableText(u"\"abc,def\r\nx", u",").rows,
              (QList<QStringList>{{"\"abc", "def"}, {"x"}}));
    // The quotes do not enclose the whole cell in either case, so they are kept as ordinary
    // characters.
    EXPECT_EQ(SplitTableText(u"\"Sunny\" Co,a\"b\r\n", u",").rows,
              (QList<QStringList>{{"\"Sunny\" Co", "a\"b"}}));
    // A quoted cell holds separators and doubled quotes; CR and CR LF each end a row.
    EXPECT_EQ(SplitTableText(u"\"a\"\"b\tc\"\t\"\"\r\r\n", u"\t").rows,
              (QList<QStringList>{{"a\"b\tc", ""}, {""}}));
    const converter::TableText unended = SplitTableText(u"a\nb", u"\t");
    EXPECT_EQ(unended.rows, (QList<QStringList>{{"a"}, {"b"}}));
    // The b has no line end after it: it is a row, but it is not counted among the ended ones.
    EXPECT_EQ(unended.endedRows, 1);
}

// The rows read from pieces of one character are the rows of the whole text.
TEST(TableRowReader, ReadsTheSameRowsFromPiecesOfAnySize) {
    // The texts hold the places where one character is not enough to decide: a quote may close the
    // cell or be the first of a pair, a CR may have an LF behind it, and the quote before open
    // turns out to be unclosed only at the end of the text.
    for (const QString& text : {QStringLiteral("\"a\"\"b\tc\"\t\"\"\r\r\nx\t\"y\r\nz\"\n\"open\tq"),
                                QStringLiteral("\"Sunny\" Co\ta\"b\r\n\t\t\"\"\"\"\"")}) {
        qsizetype at = 0;
        converter::TableRowReader reader(
            [&](QString& buffer) {
                // At the end the source returns false and leaves the buffer alone; before that it
                // appends, so characters the reader has not used yet are kept.
                if (at == text.size()) return false;
                buffer += text[at++];
                return true;
            },
            u"\t");
        // next() returns an empty optional when there are no more rows, which ends the loop.
        QList<QStringList> rows;
        while (std::optional<converter::TableRow> row = reader.next()) rows.append(row->cells);
        EXPECT_EQ(rows, converter::SplitTableText(text, u"\t").rows) << text.toStdString();
    }
}

TEST_F(CsvImportTest, ARowPastTheLengthLimitIsLeftOutAndTheOthersAreStored) {
    const QString path = temp.file(QStringLiteral("long.csv"));
    // The filler alone is as long as the limit, so together with the name and the separators
    // before it the row is past it. The short row behind it shows that reading goes on at the next
    // line.
    temp.write(QStringLiteral("long.csv"),
               Cp932Lines({",,,,佐藤,\"" + QString(converter::kMaxRowCharacters, u'x') + u'"',
                           ",,,,工藤"}));
    dialogs.answer(Answer::Yes);
    dropFile(form().Image1[3], path);
    // The long row counts as failed, and a second line gives the reason together with the limit.
    EXPECT_EQ(
        messages().last(),
        QStringLiteral("1件成功　1件失敗しました\r\n"
                       "1行は1行の長さの上限（1,000,000文字）を超えるため読み込みませんでした"));
    EXPECT_EQ(recordFiles(0), QStringList{"■  工藤"});
}

// Two converters importing the same names into one group at the same moment: every row each
// was told it stored is a record of its own afterwards, and no file was replaced.
TEST_F(CsvImportTest, TwoImportsOfTheSameNamesAtOnceLoseNoRecord) {
    // Gives both importers a match from the beginning, and its postal code "first" shows
    // afterwards whether this file was overwritten.
    writeRecord(0, QStringLiteral("■  佐藤"), {"first"});
    constexpr int kRows = 300;
    std::array<QProcess, 2> importers;
    // Both processes are started before either is waited for, so that they overlap. Each gets the
    // data folder, the number of rows and a tag of its own, "w0-" or "w1-", by which its rows can
    // be told apart although the names are the same.
    for (std::size_t i = 0; i < importers.size(); ++i)
        importers[i].start(QStringLiteral(CONCURRENT_IMPORTER),
                           {temp.path(), QString::number(kRows), QStringLiteral("w%1-").arg(i)});
    for (QProcess& importer : importers) {
        // Waits up to 300,000 ms, five minutes, for each process. An importer that fails ends the
        // test here with its error output, before records are counted.
        ASSERT_TRUE(importer.waitForFinished(300000));
        ASSERT_EQ(importer.exitCode(), 0) << importer.readAllStandardError().toStdString();
    }
    QStringList stored;
    // The postal code field identifies the row a record came from; the file names cannot, since
    // they depend on which importer took a number first.
    for (const QString& file : recordFiles(0))
        stored.append(store::ReadRecordFile(recordPath(0, file)).fields[Record::PostalCode]);
    QStringList expected{"first"};
    for (int i = 0; i < 2; ++i)
        for (int row = 0; row < kRows; ++row)
            expected.append(QStringLiteral("w%1-%2").arg(i).arg(row));
    QStringList lost;
    // A count of 0 is a lost row and a count above 1 a row stored twice; both are reported.
    for (const QString& text : expected)
        if (stored.count(text) != 1) lost.append(text);
    EXPECT_TRUE(lost.isEmpty()) << lost.size() << " rows lost: " << lost.join(u' ').toStdString();
    // 1 + 2 × 300 = 601 records. This also catches a record whose text belongs to none of the
    // expected rows, which the loop above would not notice.
    EXPECT_EQ(stored.size(), expected.size());
}
