#include <gtest/gtest.h>

#include "addressbook/printing/PrintA4Address.h"
#include "addressbook/printing/PrintLabelSheet.h"
#include "addressbook/printing/PrintRecordList.h"
#include "tests/addressbook/printing/PrintJobFixture.h"

using namespace addressbook::printing;
using addressbook::window::PrintSelection;
using platform::dialogs::Answer;
using platform::dialogs::MessageButtons;
using platform::dialogs::MessageIcon;
using platform::printing::LineStyle;
using store::Record;
using testsupport::MakeRecord;
using Text = testsupport::RecordingPageSurface::Text;

namespace {

// A hundredth of a millimetre, for positions reached by adding up margins and pitches in floating
// point.
constexpr double kTolerance = 0.01;
// Compared as a whole with the recorded prompt, so the line breaks and the hint about 0 count as
// well.
const QString kPrompt = QStringLiteral(
    "何枚目のラベルに印刷しますか？\r\n\r\n[0]を入力するとシートすべてを同じデータで印刷します");

// Adds to the shared print fixture a sheet position and helpers that find and measure label texts.
class LabelSheetTest : public testsupport::PrintJobTest {
  protected:
    // One object serves every job of a test, so whatever a job leaves in it is there for the next
    // run.
    SheetPosition position;

    // Queues the answer to the position question before the job starts, because run() asks while
    // it works. The record printed is records.shown, which the caller sets first when the texts
    // matter; nullopt stands for a question left without an answer.
    void printShownRecord(const std::optional<QString>& answer) {
        dialogs.type(answer);
        PrintLabelSheet(services, settings, records, position, batchQuestion).run();
    }
    // The postal-code lines printed, one per label.
    QList<Text> labels() const {
        QList<Text> postal;
        // The postal mark is drawn even for a record with an empty postal code, which is why
        // counting these texts counts labels. The result keeps the drawing order.
        for (const Text& text : surface.texts())
            if (text.text.startsWith(QStringLiteral("〒"))) postal.append(text);
        return postal;
    }
    // Measures in the font the settings name at the time of the call, so expected positions follow
    // the font's real metrics and not fixed numbers.
    double width(const QString& text, double size) const {
        return measurer.measure(text, settings.fontName, size).width;
    }
};

TEST_F(LabelSheetTest, AnswersOutsideTheSheetFillItAndFullWidthDigitsCount) {
    // The sheet has 2 x 6 = 12 places. 0 asks for all of them, 13 lies past the last and the third
    // answer is no number, so each fills the sheet; the full-width 3 is read as a number and
    // prints one label.
    struct Case {
        QString answer;
        int labels;
    } cases[] = {{"0", 12}, {"13", 12}, {QStringLiteral("なし"), 12}, {QStringLiteral("３"), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        // Without this the labels and jobs of the earlier answers would be counted again.
        surface.clear();
        records.shown = MakeRecord(QStringLiteral("山田太郎"));
        printShownRecord(c.answer);
        // Stops the test on a wrong count, since the checks after it index into the lists.
        ASSERT_EQ(labels().size(), c.labels);
        ASSERT_EQ(surface.jobs().size(), 1);
        EXPECT_EQ(surface.jobs()[0].pages, 1);
    }
    // Position 3 of two columns: row 2, column 1.
    EXPECT_NEAR(labels()[0].x, 25.3, kTolerance);
    // The surface still holds the last case, the full-width 3. Its row 2 starts one pitch down:
    // 20.3 + 42.3 + 5 = 67.6.
    EXPECT_NEAR(labels()[0].y, 67.6, kTolerance);
    EXPECT_EQ(dialogs.inputRequests().last().prompt, kPrompt);
    EXPECT_EQ(dialogs.inputRequests().last().title, QStringLiteral("ルピナ"));
    // The question offers 1 again although three answers that filled the sheet came before it.
    EXPECT_EQ(dialogs.inputRequests().last().initialText, "1");

    // The last position of the sheet is on it: row 6, column 2.
    surface.clear();
    printShownRecord("12");
    ASSERT_EQ(labels().size(), 1);
    // Column 2 starts one pitch to the right: 20.3 + 87.6 + 5 = 112.9. Row 6 lies five pitches
    // down: 20.3 + 211.5 + 5 = 236.8.
    EXPECT_NEAR(labels()[0].x, 20.3 + 87.6 + 5, kTolerance);
    EXPECT_NEAR(labels()[0].y, 20.3 + 5 * 42.3 + 5, kTolerance);
}

TEST_F(LabelSheetTest, FilledSheetRunsRowByRow) {
    printShownRecord("0");
    const QList<Text> postal = labels();
    ASSERT_EQ(postal.size(), 12);
    // The second label lies beside the first and not below it, so the columns of a row are filled
    // before the next row begins. Index 11 then has to be the bottom right label.
    EXPECT_NEAR(postal[1].x, 20.3 + 87.6 + 5, kTolerance);
    EXPECT_NEAR(postal[1].y, 25.3, kTolerance);
    EXPECT_NEAR(postal[11].x, 20.3 + 87.6 + 5, kTolerance);
    EXPECT_NEAR(postal[11].y, 20.3 + 5 * 42.3 + 5, kTolerance);
}

TEST_F(LabelSheetTest, NoAnswerOrANegativeOnePrintsNothing) {
    printShownRecord(std::nullopt);
    // An answer that is there but empty ends the job as quietly as no answer at all: no message
    // and no printer dialog.
    printShownRecord(QString());
    EXPECT_EQ(printerDialog.shown, 0);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // A negative number is the one answer here that is explained to the user, and it too ends the
    // job before the printer dialog.
    printShownRecord("-2");
    EXPECT_EQ(printerDialog.shown, 0);
    EXPECT_TRUE(surface.texts().isEmpty());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("ラベルの位置に負の数が入力されたので、印刷しませんでした"));
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Exclamation);
}

// Jobs that cannot print say why before any dialog: no checked record, or a sheet no label
// sheet has (no column or row, or more than a sheet holds).
TEST_F(LabelSheetTest, JobsThatCannotPrintSayWhyBeforeAnyDialog) {
    const platform::dialogs::Message noChecked{
        QStringLiteral("■（チェックON）のデータがないため、印刷できません"),
        QStringLiteral("ルピナ"), MessageIcon::Information};
    records.selection = PrintSelection::CheckedRecords;
    // The only record is unchecked, so each of the three jobs finds nothing to print and must give
    // the very same message.
    records.recordList = {{false, MakeRecord(QStringLiteral("山田"))}};
    PrintLabelSheet(services, settings, records, position, batchQuestion).run();
    PrintA4Address(services, settings, records).run();
    PrintRecordList(services, settings, records, PrintSelection::CheckedRecords).run();
    EXPECT_EQ(dialogs.messages(), (QList{noChecked, noChecked, noChecked}));

    // A checked record is now present, so only the sheet's size can be the reason for a refusal.
    // The sizes cover zero columns, zero rows, one column above the limit of 10, and both counts
    // far too large.
    records.recordList = {{true, MakeRecord(QStringLiteral("山田"))}};
    const struct { int columns, rows; } sheets[] = {{0, 6}, {2, 0}, {11, 6}, {1000, 1000}};
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(testing::Message() << sheet.columns << " x " << sheet.rows);
        dialogs.clear();
        settings.columns = sheet.columns;
        settings.rows = sheet.rows;
        // The size is tested for both selections because one would go on to ask for a position and
        // the other for a batch; the refusal has to come before either question.
        for (const PrintSelection selection :
             {PrintSelection::ShownRecord, PrintSelection::CheckedRecords}) {
            records.selection = selection;
            PrintLabelSheet(services, settings, records, position, batchQuestion).run();
        }
        const platform::dialogs::Message refused{
            QStringLiteral("ラベルの数は横1～10個、縦1～50個で設定して下さい\r\n"
                           "（今の設定：横%1個、縦%2個）")
                .arg(sheet.columns)
                .arg(sheet.rows),
            QStringLiteral("ルピナ"), MessageIcon::Exclamation};
        EXPECT_EQ(dialogs.messages(), (QList{refused, refused}));
    }
    // This counter is not reset in the loop, so it covers every run of the test.
    EXPECT_EQ(printerDialog.shown, 0);
    EXPECT_TRUE(dialogs.inputRequests().isEmpty());
    EXPECT_TRUE(surface.jobs().isEmpty());
}

// A sheet whose outer labels' printed part (all but the 5 mm text inset) reaches past the
// printable area (200 x 287 mm here) prints only after a warning that says by how much; one that
// fits asks nothing.
TEST_F(LabelSheetTest, ASheetLargerThanThePrintableAreaPrintsOnlyAfterAWarning) {
    records.selection = PrintSelection::CheckedRecords;
    records.recordList = {{true, MakeRecord(QStringLiteral("山田"))}};
    // Worked out from the far edge less the inset. Across: 20.3 + 2 x 97 - 5 = 209.3, which is 9.3
    // over 200. Down: 20.3 + 6 x 46 - 5 = 291.3, which is 4.3 over 287. When both are exceeded,
    // the message joins the two parts.
    const struct {
        double pitchAcross, pitchDown;
        QString beyond;
    } sheets[] = {{97, 42.3, QStringLiteral("横に9.3 mm")},
                  {87.6, 46, QStringLiteral("縦に4.3 mm")},
                  {97, 46, QStringLiteral("横に9.3 mm、縦に4.3 mm")}};
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.beyond.toStdString());
        settings.pitchAcross = sheet.pitchAcross;
        settings.pitchDown = sheet.pitchDown;
        // The same warning must appear whichever answer follows; only Yes lets the job reach the
        // printer. No is also the answer the message box has preselected.
        for (const Answer answer : {Answer::No, Answer::Yes}) {
            dialogs.clear();
            surface.clear();
            dialogs.answer(answer);
            PrintLabelSheet(services, settings, records, position, batchQuestion).run();
            const platform::dialogs::Message warning{
                QStringLiteral(
                    "ラベル用紙の端のラベルがプリンタの印刷できる範囲から%1はみ出すため、"
                    "欠けて印刷されます。\r\n印刷しますか？")
                    .arg(sheet.beyond),
                QStringLiteral("ルピナ"), MessageIcon::Exclamation, MessageButtons::YesNo,
                Answer::No};
            EXPECT_EQ(dialogs.messages(), QList{warning});
            EXPECT_EQ(surface.jobs().size(), answer == Answer::Yes ? 1 : 0);
        }
    }
    // The default sheet fits, and so does a sheet of 2 x 3 labels that covers the whole A4 paper
    // (its outer edges in the 5 mm unprintable border, its texts inside).
    settings = {};
    PrintSettings wholePaper;
    // The far text edges land exactly on the limits: -5 + 2 x 105 - 5 = 200 across and -5 + 3 x 99
    // - 5 = 287 down. Reaching the limit is therefore still a fit.
    wholePaper.sheetLeftMargin = wholePaper.sheetTopMargin = -5;
    wholePaper.pitchAcross = 105;
    wholePaper.pitchDown = 99;
    wholePaper.rows = 3;
    for (const PrintSettings& fitting : {settings, wholePaper}) {
        dialogs.clear();
        surface.clear();
        PrintLabelSheet(services, fitting, records, position, batchQuestion).run();
        EXPECT_TRUE(dialogs.messages().isEmpty());
        EXPECT_EQ(surface.jobs().size(), 1);
    }
}

TEST_F(LabelSheetTest, CancelledPrinterDialogPrintsNothing) {
    // The position is answered first and the printer dialog is then shown once; declining it must
    // leave neither a text nor an empty job behind.
    printerDialog.goOn = false;
    printShownRecord("1");
    EXPECT_EQ(printerDialog.shown, 1);
    EXPECT_TRUE(surface.texts().isEmpty());
    EXPECT_TRUE(surface.jobs().isEmpty());
}

TEST_F(LabelSheetTest, LabelLinesFollowTheSheetGeometry) {
    Record record = MakeRecord(QStringLiteral("山田太郎"), QStringLiteral("花子"));
    // An empty postal code keeps its line: the mark is printed alone and the address stays on the
    // second line.
    record.fields[Record::PostalCode].clear();
    record.fields[Record::Phone1] = QStringLiteral("03-0000-1111");
    record.title1 = QStringLiteral("御中");
    records.shown = record;
    // With this setting the record's first phone number is printed as the label's last line.
    settings.printItem = 11;
    printShownRecord("3");

    // A label's height is divided into eight equal lines of 5.2875 mm, of which this record uses
    // seven.
    const double h = 42.3 / 8;
    const QStringList expected = {QStringLiteral("〒"),
                                  record.fields[Record::Address1],
                                  record.fields[Record::Address2],
                                  record.fields[Record::Company],
                                  QStringLiteral("山田太郎"),
                                  QStringLiteral(" 御中"),
                                  QStringLiteral("花子 様"),
                                  QStringLiteral("03-0000-1111")};
    ASSERT_EQ(surface.textStrings(), expected);
    // The first four texts each take a line of their own at the base size of 9 points.
    for (int k = 0; k < 4; ++k) {
        const Text line = surface.texts()[k];
        EXPECT_NEAR(line.x, 25.3, kTolerance);
        EXPECT_NEAR(line.y, 67.6 + k * h, kTolerance);
        EXPECT_EQ(line.size, 9);
    }
    // Name and title share the fifth line, so from here on a text's index runs one ahead of its
    // line: text 6 is on line offset 5 and text 7 on offset 6.
    const Text name = surface.texts()[4];
    const Text title = surface.texts()[5];
    const Text name2 = surface.texts()[6];
    EXPECT_NEAR(name.y, 67.6 + 4 * h, kTolerance);
    EXPECT_EQ(name.size, 11);
    // The title starts where the 11 point name ends, so its place depends on the measured width of
    // the name. It sits 0.5 mm lower because it is printed smaller.
    EXPECT_NEAR(title.x, 25.3 + width(QStringLiteral("山田太郎"), 11), kTolerance);
    EXPECT_NEAR(title.y, name.y + 0.5, kTolerance);
    EXPECT_EQ(title.size, 9);
    // Name 2 ends under the end of title 1.
    EXPECT_NEAR(name2.x + width(name2.text, 9), title.x + width(title.text, 9), kTolerance);
    EXPECT_NEAR(name2.y, 67.6 + 5 * h, kTolerance);
    EXPECT_NEAR(surface.texts()[7].y, 67.6 + 6 * h, kTolerance);
    EXPECT_EQ(surface.texts()[7].size, 9);
}

TEST_F(LabelSheetTest, NoItemPrintsNoSeventhLineAndName2NeverStartsLeftOfTheLabel) {
    // A one-character name 1 puts the end of its title far to the left. Aligning the long name 2
    // to that end would start it outside the label, so it is held at the text edge, 25.3 mm.
    records.shown = MakeRecord(QStringLiteral("林"), QStringLiteral("山田花子山田花子"));
    printShownRecord("1");
    ASSERT_EQ(surface.texts().size(), 7);
    EXPECT_NEAR(surface.text(QStringLiteral("山田花子山田花子 様")).x, 25.3, kTolerance);
}

TEST_F(LabelSheetTest, LongLinesShrinkAndTheNextLineKeepsTheSize) {
    Record record = MakeRecord(QStringLiteral("山田太郎山田太郎山田太郎山田太郎山田太郎"));
    record.fields[Record::Address1] =
        QStringLiteral("北海道札幌市中央区北一条西二丁目三番地四号札幌中央ビル");
    records.shown = record;
    printShownRecord("1");
    // The text may be as wide as the label's pitch less 15 mm, here 72.6 mm.
    const double limit = 87.6 - 15;
    const Text address1 = surface.texts()[1];
    // The size shrinks in proportion to the overrun: a line twice as wide as the limit would go
    // from 9 to 4.5 points.
    const double shrunk = 9 * limit / width(address1.text, 9);
    EXPECT_NEAR(address1.size, shrunk, 1e-6);
    EXPECT_NEAR(width(address1.text, address1.size), limit, 0.05);
    // Address 2 and company take over the reduced size even if they would fit at 9 points, so the
    // address block keeps one size.
    EXPECT_NEAR(surface.texts()[2].size, shrunk, 1e-6);
    EXPECT_NEAR(surface.texts()[3].size, shrunk, 1e-6);
    // A shrunk name 1 gets its title at the name's size when that is below the base size.
    const Text name = surface.texts()[4];
    // Name 1 is shrunk from its own 11 points and does not take over the size of the address
    // lines.
    EXPECT_NEAR(name.size, 11 * limit / width(name.text, 11), 1e-6);
    EXPECT_NEAR(surface.texts()[5].size, std::min(name.size, 9.0), 1e-6);
}

TEST_F(LabelSheetTest, CheckedRecordsFillSheetsWithoutAnEmptyPage) {
    records.selection = PrintSelection::CheckedRecords;
    // Records 3 and 7 are left unchecked, which leaves 13 of 15: one more than a sheet holds.
    for (int i = 0; i < 15; ++i)
        records.recordList.append({i != 3 && i != 7, MakeRecord(QString("名前%1").arg(i))});
    PrintLabelSheet(services, settings, records, position, batchQuestion).run();
    // The records are refreshed once for the whole job, and the position question of the single
    // record is not asked.
    EXPECT_EQ(records.refreshes, 1);
    EXPECT_TRUE(dialogs.inputRequests().isEmpty());
    ASSERT_EQ(surface.jobs().size(), 1);
    EXPECT_EQ(surface.jobs()[0].pages, 2);
    const QList<Text> postal = labels();
    ASSERT_EQ(postal.size(), 13);
    EXPECT_EQ(
        std::count_if(postal.begin(), postal.end(), [](const Text& t) { return t.page == 0; }), 12);
    // The thirteenth label opens the second sheet at its first place.
    EXPECT_EQ(postal[12].page, 1);
    EXPECT_NEAR(postal[12].x, 25.3, kTolerance);
    EXPECT_NEAR(postal[12].y, 25.3, kTolerance);
    EXPECT_EQ(position.row, 1);
    EXPECT_EQ(position.column, 1);
}

// Thirteen checked records from position 7 of a 2 x 6 sheet: the first sheet is finished, then
// the labels go on from position 1; copies follow each other.
TEST_F(LabelSheetTest, BatchBeginsAtItsStartPositionAndRepeatsEachRecord) {
    records.selection = PrintSelection::CheckedRecords;
    for (int i = 0; i < 13; ++i)
        records.recordList.append({true, MakeRecord(QString("名前%1").arg(i))});
    // One copy takes slots 6 to 18 and so two sheets; two copies take slots 6 to 31 and so three.
    for (const int copies : {1, 2}) {
        SCOPED_TRACE(copies);
        surface.clear();
        batchQuestion.answer = LabelBatch{7, copies};
        PrintLabelSheet(services, settings, records, position, batchQuestion).run();
        const QList<Text> postal = labels();
        ASSERT_EQ(postal.size(), 13 * copies);
        EXPECT_EQ(surface.jobs().size(), 1);
        EXPECT_EQ(surface.jobs()[0].pages, copies == 1 ? 2 : 3);
        for (int label = 0; label < postal.size(); ++label) {
            const int slot = 6 + label;  // position 7 is the seventh slot of the first sheet
            // Integer arithmetic splits the slot: label 12 is slot 18, which is page 1, place 6,
            // hence column 0 and row 3.
            const int onSheet = slot % 12;
            EXPECT_EQ(postal[label].page, slot / 12) << label;
            EXPECT_NEAR(postal[label].x, 25.3 + onSheet % 2 * 87.6, kTolerance) << label;
            EXPECT_NEAR(postal[label].y, 25.3 + onSheet / 2 * 42.3, kTolerance) << label;
        }
        // Each record's copies, in the list's order.
        QStringList names;
        for (const Text& text : surface.texts())
            if (text.text.startsWith(QStringLiteral("名前"))) names.append(text.text);
        for (int label = 0; label < names.size(); ++label)
            EXPECT_EQ(names[label], QString("名前%1").arg(label / copies)) << label;
    }
    // The question is given columns, rows and the number of checked records, 13 both times, not
    // the number of labels after copying.
    EXPECT_EQ(batchQuestion.asked, (QList<std::array<int, 3>>{{2, 6, 13}, {2, 6, 13}}));

    // Cancelling the question prints nothing and shows no printer dialog.
    surface.clear();
    batchQuestion.answer.reset();
    PrintLabelSheet(services, settings, records, position, batchQuestion).run();
    EXPECT_TRUE(surface.jobs().isEmpty());
    // The two dialogs come from the two runs in the loop; the cancelled run adds none.
    EXPECT_EQ(printerDialog.shown, 2);
}

// The preview shows the sheet's label places as dotted outlines, where the sheet has them, and
// the labels where the start position, the copies and the printer's correction put them.
TEST_F(LabelSheetTest, PreviewShowsTheSheetBehindTheBatchAndTheCorrection) {
    records.selection = PrintSelection::CheckedRecords;
    for (int i = 0; i < 7; ++i)
        records.recordList.append({true, MakeRecord(QString("名前%1").arg(i))});
    testsupport::RecordingPageSurface preview;
    preview.setCorrection({1.5, -0.8});
    printerDialog.preview = &preview;
    // Starting at place 11 leaves two labels for the first sheet and five for the second.
    batchQuestion.answer = LabelBatch{11, 1};
    PrintLabelSheet(services, settings, records, position, batchQuestion).run();

    QList<testsupport::RecordingPageSurface::Line> guide;
    for (const auto& line : preview.lines())
        if (line.box && line.style == LineStyle::Dotted) guide.append(line);
    // Twelve outlines on each of two pages, drawn for the places without a label as well.
    ASSERT_EQ(guide.size(), 24);
    EXPECT_EQ(guide[12].page, 1);
    // The outline of row 2, column 1 stands at the plain sheet position: the printer's correction
    // moves the texts but not the outlines.
    EXPECT_NEAR(guide[2].x1, 20.3, kTolerance);
    EXPECT_NEAR(guide[2].y1, 20.3 + 42.3, kTolerance);
    EXPECT_NEAR(guide[2].x2, 20.3 + 87.6, kTolerance);
    QList<Text> postal;
    for (const Text& text : preview.texts())
        if (text.text.startsWith(QStringLiteral("〒"))) postal.append(text);
    ASSERT_EQ(postal.size(), 7);
    EXPECT_NEAR(postal[0].x, 25.3 + 1.5, kTolerance);
    // Place 11 is row 6, column 1, five pitches down, and carries the correction of -0.8 mm.
    EXPECT_NEAR(postal[0].y, 25.3 + 5 * 42.3 - 0.8, kTolerance);
    EXPECT_EQ(postal[2].page, 1);
    // What prints has no outlines.
    EXPECT_TRUE(surface.lines().isEmpty());
    EXPECT_EQ(labels().size(), 7);
}

// Both lists hold A and B, but the sorted one reverses them and adds an unchecked C. While it is
// shown, it alone decides the order and which records are printed.
TEST_F(LabelSheetTest, ShownSortedListGivesTheOrderAndTheMarks) {
    records.selection = PrintSelection::CheckedSortedEntries;
    records.sortedListShown = true;
    records.recordList = {{true, MakeRecord("A")}, {true, MakeRecord("B")}};
    records.sortedList = {
        {true, MakeRecord("B")}, {false, MakeRecord("C")}, {true, MakeRecord("A")}};
    PrintLabelSheet(services, settings, records, position, batchQuestion).run();
    const QStringList printed = surface.textStrings();
    EXPECT_LT(printed.indexOf("B"), printed.indexOf("A"));
    EXPECT_FALSE(printed.contains("C"));
}

class A4AddressTest : public testsupport::PrintJobTest {};

// Unlike labels, which share one job, each checked record is sent as its own job. D is the third
// one checked and so has job index 2, the unchecked B not being counted.
TEST_F(A4AddressTest, EveryCheckedRecordIsAJobOfOnePage) {
    records.selection = PrintSelection::CheckedRecords;
    records.recordList = {{true, MakeRecord("A")},
                          {false, MakeRecord("B")},
                          {true, MakeRecord("C")},
                          {true, MakeRecord("D")}};
    PrintA4Address(services, settings, records).run();
    ASSERT_EQ(surface.jobs().size(), 3);
    for (const auto& job : surface.jobs()) EXPECT_EQ(job.pages, 1);
    EXPECT_EQ(surface.text("D").job, 2);
}

TEST_F(A4AddressTest, BlockSitsAtTheHeadOfThePage) {
    records.shown = MakeRecord(QStringLiteral("山"), QStringLiteral("山田花子山田花子山田花子"));
    settings.printItem = 1;
    records.shown.fields[Record::Data1] = QStringLiteral("会員番号12");
    PrintA4Address(services, settings, records).run();
    ASSERT_EQ(surface.texts().size(), 8);
    // Lines are 3 mm apart from 13 mm down. The fifth and sixth values are name 1 and its title,
    // which is set 0.5 mm lower on the same line; the larger name then takes 4 mm, from 25 to 29.
    const double tops[] = {13, 16, 19, 22, 25, 25.5, 29, 32};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(surface.texts()[i].y, tops[i], kTolerance) << i;
    EXPECT_NEAR(surface.texts()[0].x, 25, kTolerance);
    // Name 2 would end under title 1 left of 13 mm: it starts at 13 mm.
    EXPECT_NEAR(surface.texts()[6].x, 13, kTolerance);
    EXPECT_EQ(surface.texts()[7].text, QStringLiteral("会員番号12"));
    EXPECT_EQ(surface.jobs().size(), 1);
}

}  // namespace
