/*
 * Exports groups of records to CSV through the options frame and compares the resulting file byte
 * for byte or by its rows. SetUp starts the program and puts three records in group 0; exportTo
 * then goes from the export icon through the options and the file dialog to the written file.
 * Answers and paths are queued in the scripted dialogs before the click that needs them, because
 * the export runs inside that click. Some tests also import the exported file into another group
 * to show that the fields survive the way back.
 */
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include "converter/ActionIcon.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLines.h"
#include "store/RecordFile.h"
#include "store/RecordName.h"
#include "tests/converter/ConverterFixture.h"

using namespace convertertest;
using platform::dialogs::Answer;
using platform::dialogs::MessageButtons;
using platform::dialogs::MessageIcon;
using store::Record;

namespace {

// There are 22 columns: fields 0 to 20 and the memo. The header ends in a comma after the memo
// column, while a data row with a one-line memo does not.
const QString kHeader = QStringLiteral(
    "郵便番号,住所１,住所２,会社名など,氏名１,氏名２,電話１,電話２,メール,ＵＲＬ,データ１,データ２,"
    "データ３,データ４,データ５,データ６,データ７,データ８,データ９,データ１０,記号,メモ,");

// Only some fields are filled, so the empty ones between them show whether a value lands in its
// own column.
Record MakeRecord(const QString& name, const QString& memo1, const QString& memo2) {
    Record record;
    record.fields[Record::PostalCode] = QStringLiteral("100-0001");
    record.fields[Record::Name1] = name;
    record.fields[Record::Phone1] = QStringLiteral("03-1234-5678");
    record.fields[Record::Data1] = QStringLiteral("d1");
    record.fields[Record::IndexMark] = QStringLiteral("A");
    record.fields[Record::Memo1] = memo1;
    record.fields[Record::Memo2] = memo2;
    return record;
}

// A data line: the cells of fields 0 to 20 (missing ones empty), each followed by ",", and the
// memo column.
QString CsvLine(QStringList cells, const QString& memo) {
    while (cells.size() < 21) cells.append(QString());
    // The comma before the memo is written even when the memo is empty, so each row reaches the
    // 22nd column.
    return cells.join(u',') + u',' + memo + QStringLiteral("\r\n");
}

// Fields 0 to 20 of MakeRecord's records.
QStringList Cells(const QString& name, const QString& address = QString(),
                  const QString& company = QString()) {
    // The values stand at their field numbers: name at 4, phone at 6, d1 at 10 and A at 20.
    // Callers pass address and company already quoted where the CSV needs quotes.
    return {"100-0001", address, "", company, name, "", "03-1234-5678",
            "",         "",      "", "d1",    "",   "", "",
            "",         "",      "", "",      "",   "", "A"};
}

}  // namespace

class CsvExportTest : public ConverterTest {
  protected:
    // Group 0 with three records: memo 1 of one line; memo 1 of two lines with memo 2; memo 1
    // of two lines alone.
    void SetUp() override {
        start();
        Record yamada = MakeRecord(QStringLiteral("山田太郎"), QStringLiteral("メモ一行"), {});
        // The comma in the address and the double quotes in the company each force a quoted cell
        // in the CSV.
        yamada.fields[Record::Address1] = QStringLiteral("東京都千代田区1,2");
        yamada.fields[Record::Company] = QStringLiteral("\"Sunny\" Co");
        EXPECT_TRUE(store::WriteRecordFile(groupFolder(0) + QStringLiteral("/■  山田太郎"), yamada,
                                           platform::text::WritePolicy::ChosenByUser())
                        .written);
        EXPECT_TRUE(store::WriteRecordFile(
                        groupFolder(0) + QStringLiteral("/□  佐藤花子"),
                        MakeRecord(QStringLiteral("佐藤花子"), QStringLiteral("一行目\r\n二行目"),
                                   QStringLiteral("メモ2")),
                        platform::text::WritePolicy::ChosenByUser())
                        .written);
        EXPECT_TRUE(store::WriteRecordFile(
                        groupFolder(0) + QStringLiteral("/□  鈴木"),
                        MakeRecord(QStringLiteral("鈴木"), QStringLiteral("上\r\n下"), {}),
                        platform::text::WritePolicy::ChosenByUser())
                        .written);
        // The records were written after start() had read group 0, so the window has to read the
        // folder again to list them.
        program().groups().RefreshGroupSummary();
    }

    // Opens the options, takes the choice and exports to `path`.
    void exportTo(const QString& path, bool checkedOnly = false) {
        click(form().Image1[1]);
        // An option is clicked on each call, so exportTo cannot show whether an earlier choice was
        // remembered.
        form().OptionOutput[checkedOnly ? 1 : 0]->click();
        // The path has to be queued before the button is clicked, since the file dialog is
        // answered during that click.
        dialogs.chooseFile(path);
        form().CommandOutPut[0]->click();
    }

    QString csvPath() const { return temp.file(QStringLiteral("out.csv")); }
};

TEST_F(CsvExportTest, WritesTheHeaderAndOneLinePerRecordInTheThreeMemoForms) {
    click(form().Image1[1]);
    EXPECT_FALSE(form().PictureOutPut->isHidden());
    EXPECT_EQ(form().TextCsvTitle->text(), QStringLiteral("ｸﾞﾙｰﾌﾟ 0"));
    dialogs.chooseFile(csvPath());
    form().CommandOutPut[0]->click();
    EXPECT_TRUE(form().PictureOutPut->isHidden());
    // The dialog is recorded as its title, "|" and the suggested path, which is the desktop folder
    // and the title of the options, here the group's name.
    EXPECT_EQ(dialogs.fileDialogs(), QStringList{QStringLiteral("CSVファイルにデータを保存|") +
                                                 shell.desktop + QStringLiteral("/ｸﾞﾙｰﾌﾟ 0")});

    // Rows end in CR LF, but line breaks inside a memo become a single LF. A one-line memo is
    // written as it is. A memo of several lines is quoted and followed by a run of commas, and
    // memo 2 is added to the same cell after a line "<ﾒﾓ2>".
    const QString expected =
        kHeader + "\r\n" +
        // The comma the record held stays in its quoted cell; a cell with a double quote is
        // quoted too.
        CsvLine(Cells(QStringLiteral("山田太郎"), QStringLiteral("\"東京都千代田区1,2\""),
                      QStringLiteral("\"\"\"Sunny\"\" Co\"")),
                QStringLiteral("メモ一行")) +
        CsvLine(Cells(QStringLiteral("佐藤花子")),
                QStringLiteral("\"一行目\n二行目\n<ﾒﾓ2>\nメモ2\",,,,,,,,,,,,")) +
        CsvLine(Cells(QStringLiteral("鈴木")), QStringLiteral("\"上\n下\",,,,,,,,,,,,"));
    EXPECT_EQ(fileBytes(csvPath()), testsupport::Cp932(expected));
    // The one message is the completion notice; a new file brings no question about replacing.
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0],
              (platform::dialogs::Message{csvPath() + QStringLiteral("\r\nエクスポート完了"),
                                          QStringLiteral("エクスポート"), MessageIcon::Information,
                                          MessageButtons::Ok, Answer::Ok}));
    EXPECT_TRUE(form().PictureNBar0->isHidden());
    EXPECT_EQ(shell.opened, QStringList{csvPath()});
}

TEST_F(CsvExportTest, TheUtf8TypeWritesTheSameTableAfterAByteOrderMarkAndImportsBack) {
    exportTo(csvPath());
    const QByteArray cp932 = fileBytes(csvPath());
    const QString utf8Path = temp.file(QStringLiteral("utf8.csv"));
    click(form().Image1[1]);
    // The second argument picks the file type by its index; here 1 is the UTF-8 type.
    dialogs.chooseFileAndType(utf8Path, 1);
    form().CommandOutPut[0]->click();
    const QByteArray utf8 = fileBytes(utf8Path);
    EXPECT_TRUE(utf8.startsWith("\xEF\xBB\xBF"));
    // The byte order mark takes the first 3 bytes; after it the text has to equal the decoded
    // cp932 export.
    EXPECT_EQ(QString::fromUtf8(utf8.sliced(3)), platform::text::DecodeCp932(cp932));
    EXPECT_EQ(shell.opened.last(), utf8Path);

    // The import stores into the chosen group, so group 1 is chosen first and group 0 stays as the
    // original to compare with.
    form().ComboG->setCurrentIndex(1);
    dialogs.answer(Answer::Yes);
    dropFile(form().Image1[3], utf8Path);
    EXPECT_EQ(messages().last(), QStringLiteral("3件成功　0件失敗しました\r\n"
                                                "文字コード：UTF-8のファイルとして読み込みました"));
    // Every record comes back checked with the fields it had.
    for (const QString& file : recordFiles(0)) {
        // The import marks its records as checked, so "□  鈴木" of group 0 has to be looked up as "■
        // 鈴木" in group 1.
        const QString checked = QStringLiteral("■  ") + store::RecordNameOfFile(file);
        EXPECT_EQ(store::ReadRecordFile(groupFolder(1) + u'/' + checked).fields,
                  store::ReadRecordFile(groupFolder(0) + u'/' + file).fields)
            << file.toStdString();
    }
}

TEST_F(CsvExportTest, TheProgressBarShowsTheRecordsDoneUntilTheEndMessage) {
    QList<int> widths;
    dialogs.whenMessageShown = [&] {
        // The bar is measured while the end message is open, because it is hidden again by the
        // time the export returns. A hidden bar would be recorded as -1.
        widths.append(form().PictureNBar0->isHidden() ? -1 : form().ShapeNBar1->width());
    };
    exportTo(csvPath());
    // Two of three records were done when the bar was last set.
    const int inner = form().PictureNBar0->width() - 2;
    // The list has one entry because one message is shown. The division drops the fraction: an
    // inner width of 100 would give 66.
    EXPECT_EQ(widths, QList<int>{inner * 2 / 3});
    EXPECT_TRUE(form().PictureNBar0->isHidden());
}

TEST_F(CsvExportTest, CheckedOnlyExportsTheCheckedRecordsAndTheChoiceStays) {
    exportTo(csvPath(), true);
    const QByteArray checkedOnly = fileBytes(csvPath());
    // The quoted address is that of 山田太郎, the only checked record.
    EXPECT_TRUE(checkedOnly.startsWith(testsupport::Cp932(kHeader + "\r\n100-0001,\"東京都")));
    // Only rows end in CR LF, so two of them are the header and one record.
    EXPECT_EQ(checkedOnly.count("\r\n"), 2);
    // The unchecked records, left unread, still count in the summary's size.
    qint64 groupBytes = 0;
    for (const char* name : {"■  山田太郎", "□  佐藤花子", "□  鈴木"})
        groupBytes += QFileInfo(groupFolder(0) + u'/' + QString::fromUtf8(name)).size();
    EXPECT_EQ(form().LabelInfo->text(),
              QStringLiteral("保存：3件(■1件 □2件)\r\nサイズ：%1Bytes").arg(groupBytes));

    // The choice lasts: the next export without clicking an option is checked-only too.
    QFile::remove(csvPath());
    // The steps are made by hand here because exportTo would click an option and so set the choice
    // again.
    click(form().Image1[1]);
    dialogs.chooseFile(csvPath());
    form().CommandOutPut[0]->click();
    EXPECT_EQ(fileBytes(csvPath()), checkedOnly);

    // A group of unchecked records gives the header line only.
    QFile::remove(groupFolder(0) + QStringLiteral("/■  山田太郎"));
    // The old export is removed first, as an existing file would bring up the question about
    // replacing it.
    QFile::remove(csvPath());
    exportTo(csvPath(), true);
    EXPECT_EQ(fileBytes(csvPath()), testsupport::Cp932(kHeader + "\r\n"));
}

TEST_F(CsvExportTest, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
    temp.write(QStringLiteral("out.csv"), "keep");
    // The answer is queued before the export, which asks during the click. After No the file keeps
    // its content, nothing is opened and the question is the only message.
    dialogs.answer(Answer::No);
    exportTo(csvPath());
    EXPECT_EQ(fileBytes(csvPath()), QByteArray("keep"));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0],
              (platform::dialogs::Message{
                  csvPath() + QStringLiteral(" は存在します。\r\n置き換えますか?"),
                  QStringLiteral("CSVファイルにデータを保存"), MessageIcon::Exclamation,
                  MessageButtons::YesNo, Answer::No}));
    EXPECT_TRUE(shell.opened.isEmpty());

    // The second round starts from the same existing file, so only the answer differs.
    dialogs.answer(Answer::Yes);
    exportTo(csvPath());
    EXPECT_TRUE(fileBytes(csvPath()).startsWith(testsupport::Cp932(kHeader)));
    EXPECT_EQ(shell.opened, QStringList{csvPath()});
}

TEST_F(CsvExportTest, CancellingTheDialogOrTheOptionsEndsWithoutAMessage) {
    // There are two ways out: here the file dialog gives no path, and below the second button
    // closes the options before any dialog is shown.
    exportTo(QString());
    click(form().Image1[1]);
    form().CommandOutPut[1]->click();
    EXPECT_TRUE(form().PictureOutPut->isHidden());
    EXPECT_TRUE(messages().isEmpty());
    // No scripted answer may be left over, or a dialog that was expected did not appear.
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

TEST_F(CsvExportTest, AFileThatCannotBeWrittenIsReported) {
    // The folder "missing" does not exist and the export does not create it, so the file cannot be
    // opened for writing. The failure message takes the place of the completion notice, and
    // nothing is opened.
    exportTo(temp.file(QStringLiteral("missing/out.csv")));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(
        dialogs.messages()[0],
        (platform::dialogs::Message{QStringLiteral("ファイルに書き込めません"),
                                    QStringLiteral("CSVファイルにデータを保存"),
                                    MessageIcon::Exclamation, MessageButtons::Ok, Answer::Ok}));
    EXPECT_TRUE(form().PictureNBar0->isHidden());
    EXPECT_TRUE(shell.opened.isEmpty());
}

TEST_F(CsvExportTest, AnEmptyGroupIsNotExported) {
    // SetUp filled group 0 only, so group 1 is empty. The click on the icon answers with a
    // message, and the options stay closed.
    form().ComboG->setCurrentIndex(1);
    click(form().Image1[1]);
    EXPECT_TRUE(form().PictureOutPut->isHidden());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(
        dialogs.messages()[0],
        (platform::dialogs::Message{
            QStringLiteral("このグループにはデータの登録がありません\r\nバックアップを中止します"),
            QStringLiteral("トワロ[Kumohaneアプリ]"), MessageIcon::Information, MessageButtons::Ok,
            Answer::Ok}));
}

TEST_F(CsvExportTest, AnOldLayoutFileIsUpgradedInPlaceAndAForeignFileIsLeftAlone) {
    // The old layout has just 12 lines, with neither the header nor the end marker. The name is at
    // index 4, as in the new layout.
    const QStringList oldLines{"100-0002", "大阪府", "", "", "古川",   "",
                               "06-1111",  "",       "", "", "メモ行", "x;y"};
    writeRecord(1, QStringLiteral("□  古川"), oldLines);
    form().ComboG->setCurrentIndex(1);
    // A file that came in after the list was read is exported and counted too.
    QStringList foreign;
    for (int i = 0; i < 15; ++i) foreign.append(QStringLiteral("行%1").arg(i));
    foreign[4] = QStringLiteral("別");
    // Group 1 was chosen before this file was written, so the export has to read the folder again
    // to find it.
    writeRecord(1, QStringLiteral("□  別"), foreign);
    exportTo(csvPath());

    QStringList upgraded = oldLines;
    // The upgrade keeps the 12 old lines and adds the header, 10 empty lines, the end marker and
    // 10 more empty lines: 12 + 1 + 10 + 1 + 10 = 34 lines.
    upgraded.append(QStringLiteral("KumohaneAdd_Data File Ver4.0"));
    for (int i = 0; i < 10; ++i) upgraded.append(QString());
    upgraded.append(QStringLiteral("[TextEnd]"));
    for (int i = 0; i < 10; ++i) upgraded.append(QString());
    EXPECT_EQ(fileBytes(groupFolder(1) + QStringLiteral("/□  古川")), Cp932Lines(upgraded));
    EXPECT_EQ(fileBytes(groupFolder(1) + QStringLiteral("/□  別")), Cp932Lines(foreign));
    // The summary shows the upgraded size.
    EXPECT_EQ(form().LabelInfo->text(),
              QStringLiteral("保存：2件(■0件 □2件)\r\nサイズ：%1Bytes")
                  .arg(Cp932Lines(upgraded).size() + Cp932Lines(foreign).size()));
    // Read back by the address book, the upgraded file keeps its lines as fields 0 to 11.
    const Record read = store::ReadRecordFile(groupFolder(1) + QStringLiteral("/□  古川"));
    // "x;y" was the last of the 12 old lines, index 11, which is the field after Data1.
    EXPECT_EQ(read.fields[Record::Data1 + 1], QStringLiteral("x;y"));
    // The upgrade added only empty lines besides the header and the marker, so this title is
    // supplied when the file is read.
    EXPECT_EQ(read.title1, QStringLiteral("様"));

    // "□  別" sorts before "□  古川" and so comes first. Of its 15 lines the first 12 become cells,
    // and the other three are not exported.
    EXPECT_EQ(fileBytes(csvPath()),
              testsupport::Cp932(kHeader + "\r\n" + CsvLine(foreign.mid(0, 12), QString()) +
                                 CsvLine(oldLines, QString())));
}

TEST_F(CsvExportTest, ARawCommaInARecordFileIsQuotedAndKeepsTheColumnsInPlace) {
    // Files written by an earlier import hold the commas of clipboard cells unescaped.
    QStringList lines{"100-0003", "東京都,千代田区", "", "", "高木", "", "", "", "", "", "", ""};
    lines.append(QStringLiteral("KumohaneAdd_Data File Ver4.0"));
    // These 8 empty lines are fields 12 to 19, so that K is field 20, and "a,b" after it is the
    // memo.
    for (int i = 0; i < 8; ++i) lines.append(QString());
    lines += {"K", "a,b", "[TextEnd]"};
    writeRecord(1, QStringLiteral("■  高木"), lines);
    form().ComboG->setCurrentIndex(1);
    exportTo(csvPath());

    // The address must stay one cell. Without the quotes its comma would push the name and the
    // cells after it one column to the right.
    QStringList cells{"100-0003", "\"東京都,千代田区\"", "", "", "高木"};
    while (cells.size() < 20) cells.append(QString());
    cells.append(QStringLiteral("K"));
    // The memo has a comma but only one line, so it is quoted without the run of commas that
    // follows a memo of several lines.
    EXPECT_EQ(fileBytes(csvPath()),
              testsupport::Cp932(kHeader + "\r\n" + CsvLine(cells, QStringLiteral("\"a,b\""))));
}

TEST_F(CsvExportTest, AnExportImportedAndExportedAgainGivesTheSameFile) {
    // TABs, commas, quotes and line breaks inside fields. The import stores every record
    // checked, so checked records keep their order in the list.
    Record mixed = MakeRecord(QStringLiteral("丸の内\t商事"), QStringLiteral("a,b\r\nc\td"),
                              QStringLiteral("x,\"y\""));
    // Here the comma is in an address, below in the mail address, and a tab is in a data field, so
    // the quoting is tested in different columns.
    mixed.fields[Record::Address1] = QStringLiteral("丸の内1-1, 2F");
    mixed.fields[Record::MailAddress] = QStringLiteral("a,b@example.jp");
    mixed.fields[Record::Data1 + 3] = QStringLiteral("前\t後");
    EXPECT_TRUE(store::WriteRecordFile(groupFolder(2) + QStringLiteral("/■  丸の内\t商事"), mixed,
                                       platform::text::WritePolicy::ChosenByUser())
                    .written);
    EXPECT_TRUE(store::WriteRecordFile(
                    groupFolder(2) + QStringLiteral("/■  高木"),
                    MakeRecord(QStringLiteral("高木"), QStringLiteral("一行,カンマ"), {}),
                    platform::text::WritePolicy::ChosenByUser())
                    .written);
    EXPECT_TRUE(
        store::WriteRecordFile(groupFolder(2) + QStringLiteral("/■  佐藤"),
                               MakeRecord(QStringLiteral("佐藤"), QStringLiteral("\"引用\"\r\n次"),
                                          QStringLiteral("二")),
                               platform::text::WritePolicy::ChosenByUser())
            .written);
    form().ComboG->setCurrentIndex(2);
    exportTo(csvPath());
    const QByteArray first = fileBytes(csvPath());
    // A tab alone also makes a cell quoted, though the columns are separated by commas.
    EXPECT_TRUE(first.contains(testsupport::Cp932(QStringLiteral(",\"前\t後\","))));
    EXPECT_TRUE(first.contains(testsupport::Cp932(QStringLiteral(",\"a,b@example.jp\","))));

    // The import goes into the empty group 3, where no name is taken yet, so the one queued answer
    // is for the question that starts the import.
    form().ComboG->setCurrentIndex(3);
    dialogs.answer(Answer::Yes);
    dropFile(form().Image1[3], csvPath());
    EXPECT_EQ(dialogs.messages().last().text, QStringLiteral("3件成功　0件失敗しました"));
    // A second path keeps the first export from being replaced and avoids the question about an
    // existing file.
    const QString again = temp.file(QStringLiteral("again.csv"));
    exportTo(again);
    // Equal text means that the order of the records, the quoting and the memo forms all came
    // through the import unchanged.
    EXPECT_EQ(platform::text::DecodeCp932(fileBytes(again)), platform::text::DecodeCp932(first));
}

// A file name that is not text in the system's encoding leads to no file by its listed name:
// the export writes the other records and then names the records it left out.
TEST_F(CsvExportTest, RecordsWhoseFileNamesDoNotDecodeAreNamedAfterTheExport) {
#ifdef _WIN32
    GTEST_SKIP() << "file names are always text here";
#else
    // The names are given as bytes: the first is "■", two spaces, the byte FF and "山", the second
    // "□", two spaces and the byte FE. Neither FF nor FE can occur in UTF-8.
    QList<QByteArray> paths;
    for (const char* name : {"\xE2\x96\xA0  \xFF\xE5\xB1\xB1", "\xE2\x96\xA1  \xFE"})
        paths.append(QFile::encodeName(groupFolder(0)) + '/' + name);
    for (const QByteArray& path : paths) {
        // QFile takes its names as text and could not name these files, so they are made with the
        // system calls. O_EXCL makes the call fail if the file already exists.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        const QByteArray bytes = Cp932Lines(ImportedLines({"", "", "", "", "X"}));
        ASSERT_EQ(::write(fd, bytes.constData(), std::size_t(bytes.size())), bytes.size());
        ::close(fd);
    }
    // Builds the expected warning; names holds the left-out records, one per line, with an
    // unreadable byte written as \xFF.
    const auto warning = [](const QString& names) {
        return platform::dialogs::Message{
            QStringLiteral("次のデータはファイル名に読み取れない文字があるため、"
                           "エクスポートできませんでした。\r\n\r\n") +
                names,
            QStringLiteral("トワロ[Kumohaneアプリ]"), MessageIcon::Exclamation, MessageButtons::Ok,
            Answer::Ok};
    };
    const platform::dialogs::Message done{csvPath() + QStringLiteral("\r\nエクスポート完了"),
                                          QStringLiteral("エクスポート"), MessageIcon::Information,
                                          MessageButtons::Ok, Answer::Ok};
    exportTo(csvPath());
    const QByteArray all = fileBytes(csvPath());
    // Four row ends are the header and the three records of SetUp; neither of the two new files
    // adds a row.
    EXPECT_EQ(all.count("\r\n"), 4);
    EXPECT_TRUE(all.contains(testsupport::Cp932(QStringLiteral("\r\n100-0001,,,,鈴木,"))));
    // The warning comes before the completion notice, and the CSV is still opened afterwards.
    EXPECT_EQ(dialogs.messages(), (QList{warning(QStringLiteral("■  \\xFF山\r\n□  \\xFE")), done}));
    EXPECT_EQ(shell.opened, QStringList{csvPath()});

    // Of the checked records only, the checked one is named.
    QFile::remove(csvPath());
    exportTo(csvPath(), true);
    EXPECT_EQ(fileBytes(csvPath()).count("\r\n"), 2);
    // The first export left two messages, so those of the second start at index 2. The "□" file is
    // not in the warning because the choice already excluded it.
    EXPECT_EQ(dialogs.messages().mid(2), (QList{warning(QStringLiteral("■  \\xFF山")), done}));
    // The temporary folder's removal takes only names that decode.
    for (const QByteArray& path : paths) ::unlink(path.constData());
#endif
}
