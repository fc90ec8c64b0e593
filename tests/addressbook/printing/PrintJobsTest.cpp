/*
 * Runs the print jobs from the real main form, from the settings page through the batch question
 * and the printer dialog to the printed output. A test writes records, starts the program, queues
 * the answers in the order the dialogs will open, and then calls a job. Mostly the output is read
 * from the fixture's recording surface as texts, lines and jobs placed in millimetres. Some tests
 * let the job go to a print queue or a PDF file instead and measure the finished document, and are
 * skipped where the tools for that are not installed.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <cmath>

#include "addressbook/printing/FormHosei.h"
#include "addressbook/printing/FormLabelBatch.h"
#include "addressbook/printing/FormPrt.h"
#include "addressbook/printing/FormUserSheet.h"
#include "addressbook/printing/FormYoushi.h"
#include "addressbook/printing/LabelSheets.h"
#include "addressbook/printing/PrinterChoiceFile.h"
#include "addressbook/printing/SheetPositionPicker.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/FormDesign.h"
#include "platform/system/JapaneseFonts.h"
#include "tests/addressbook/support/AddressBookFixture.h"
#include "tests/support/CupsScheduler.h"
#include "tests/support/PdfWords.h"

using addressbook::StartUpResult;
using addressbook::printing::FormHosei;
using addressbook::printing::FormLabelBatch;
using addressbook::printing::FormPrt;
using addressbook::printing::FormUserSheet;
using addressbook::printing::FormYoushi;
using addressbook::printing::SheetPositionPicker;
using addressbook::window::PrintSelection;
using store::Record;
using testsupport::AddressBookFixture;
using Text = testsupport::RecordingPageSurface::Text;

namespace {

// In millimetres, for positions read straight from the recording surface; positions measured in
// finished documents get wider allowances.
constexpr double kTolerance = 0.01;

// Each record has the same postal code and address and differs in its name, so a text can be
// traced to its record by the name alone.
Record Addressee(const QString& name1) {
    Record record;
    record.fields[Record::PostalCode] = QStringLiteral("100-0001");
    record.fields[Record::Address1] = QStringLiteral("東京都千代田区千代田1-1");
    record.fields[Record::Company] = QStringLiteral("千代田商事");
    record.fields[Record::Name1] = name1;
    record.fields[Record::Phone1] = QStringLiteral("03-1234-5678");
    return record;
}

// The print jobs started on the real main form, with the settings page's values, on the
// fixture's printers and recording surface.
class PrintJobsTest : public ::testing::Test {
  protected:
    PrintJobsTest() { platform::system::InstallJapaneseFontSubstitutions(); }

    // Writes `count` records of group 0, checked "名前00" on or unchecked "控え00" on (one name
    // under both marks would be one record, whose older file the start removes).
    void writeRecords(int count, bool checked = true) {
        for (int i = 0; i < count; ++i) {
            // The number is padded to two digits: record 0 is 名前00 and record 12 is 名前12.
            const QString name = (checked ? QStringLiteral("名前%1") : QStringLiteral("控え%1"))
                                     .arg(i, 2, 10, QChar('0'));
            book.writeRecord(0, (checked ? QStringLiteral("■  ") : QStringLiteral("□  ")) + name,
                             Addressee(name));
        }
    }
    void start() { ASSERT_EQ(book.start(), StartUpResult::Running); }

    addressbook::window::PrintJobs& jobs() { return book.program().printJobs(); }
    addressbook::printing::SettingsPage& page() { return book.program().settingsPage(); }

    // The next printer dialog: `act` works it (by default "印刷開始").
    void whenDialogShown(std::function<void(FormPrt&)> act = [](FormPrt& dialog) {
        dialog.CommandPrt[0]->click();
    }) {
        // The handler keeps a copy of act because it runs only when the job opens the dialog.
        // Another kind of dialog makes the cast throw, so answers queued in the wrong order do not
        // pass unnoticed.
        book.dialogs.handleModal([act](QDialog& dialog) {
            act(dynamic_cast<FormPrt&>(dialog));
            return dialog.result();
        });
    }
    // The next batch question: printing begins at `start` with `copies` of each record.
    void whenBatchAsked(int start = 1, int copies = 1) {
        // For checked records this question comes before the printer dialog, so it has to be
        // queued ahead of whenDialogShown.
        book.dialogs.handleModal([start, copies](QDialog& dialog) {
            auto& form = dynamic_cast<FormLabelBatch&>(dialog);
            form.TextStart->setValue(start);
            form.TextCopies->setValue(copies);
            form.CommandOK[0]->click();
            return dialog.result();
        });
    }
    // The next sheet list: `act` works it (by default it chooses the sheet `part`).
    void whenSheetListShown(const QString& part, std::function<void(FormYoushi&)> act = {}) {
        book.dialogs.handleModal([part, act](QDialog& dialog) {
            auto& list = dynamic_cast<FormYoushi&>(dialog);
            // The search text goes in first, so act already sees the shortened list, and the click
            // after it takes the sheet that is selected by then.
            list.TextSearch->setText(part);
            if (act) act(list);
            list.CommandYoushi[0]->click();
            return dialog.result();
        });
    }
    QStringList sheetBoxes() {
        // The order is columns, rows, pitch across, pitch down, top margin, left margin, the same
        // as in the box texts of LabelSheetsTest.cpp.
        return {page().TextLSuu[0]->text(),  page().TextLSuu[1]->text(),
                page().TextLNaga[0]->text(), page().TextLNaga[1]->text(),
                page().TextLIchi[0]->text(), page().TextLIchi[1]->text()};
    }
    // The postal-code lines printed, one per label.
    QList<Text> labels() const {
        // Each label starts with its postal line, so the size of this list is the number of labels
        // and its order is the printing order.
        QList<Text> postal;
        for (const Text& text : book.surface.texts())
            if (text.text.startsWith(QStringLiteral("〒"))) postal.append(text);
        return postal;
    }
    QString choiceFile() const {
        // The name is built from the running test program's own path, as the program under test
        // runs inside this process.
        return addressbook::printing::PrinterChoiceFilePath(
            book.workFolder(), QCoreApplication::applicationFilePath());
    }
    QByteArray choiceBytes() const {
        QFile file(choiceFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    AddressBookFixture book;
};

TEST_F(PrintJobsTest, EveryJobReadsTheSettingsPageAsItStands) {
    start();
    // The unit is ignored: the box text "10.5mm" is read as 10.5.
    page().TextLIchi[0]->setText("10.5mm");
    page().TextLIchi[1]->setText("12");
    page().TextLIchi[2]->setText("3");
    page().TextLIchi[3]->setText("20");
    page().TextLNaga[0]->setText("70");
    page().TextLNaga[1]->setText("33.9");
    // Counts are rounded to whole numbers, so 2.6 gives 3 columns.
    page().TextLSuu[0]->setText("2.6");
    page().TextLSuu[1]->setText("8");
    page().TextLFS->setEditText("10.5");
    // The index of the entry is the printed item's number as it stands, so 12 is expected below.
    page().ComboD->setCurrentIndex(12);
    page().CheckDPOp->setChecked(true);
    page().ComboFont->setCurrentIndex(page().ComboFont->findText("IPAMincho"));
    // The answer is queued first because SetDataFieldName asks for the new name in an input
    // dialog.
    book.dialogs.type(QStringLiteral("会員番号"));
    book.book().dataFieldNames().SetDataFieldName(addressbook::window::design::label::kFirstData);

    const addressbook::printing::PrintSettings settings = page().printSettings();
    EXPECT_EQ(settings.sheetTopMargin, 10.5);
    EXPECT_EQ(settings.sheetLeftMargin, 12);
    EXPECT_EQ(settings.dataTopMargin, 3);
    EXPECT_EQ(settings.dataLeftMargin, 20);
    EXPECT_EQ(settings.pitchAcross, 70);
    EXPECT_EQ(settings.pitchDown, 33.9);
    EXPECT_EQ(settings.columns, 3);
    EXPECT_EQ(settings.rows, 8);
    EXPECT_EQ(settings.baseSize, 10.5);
    EXPECT_EQ(settings.printItem, 12);
    EXPECT_TRUE(settings.framesOff);
    EXPECT_EQ(settings.fontName, "IPAMincho");
    EXPECT_EQ(settings.dataFieldNames.value(0), QStringLiteral("会員番号"));
    // Field names count from 1 while the list counts from 0, so index 9 still has the default name
    // with the number 10.
    EXPECT_EQ(settings.dataFieldNames.value(9), QStringLiteral("データ10"));
}

TEST_F(PrintJobsTest, ShownRecordFillsTheSheetOrGoesWhereTheAnswerSays) {
    writeRecords(1);
    start();
    book.select(QStringLiteral("■  名前00"));
    struct Case {
        QString answer;
        int labels;
    } cases[] = {{"0", 12}, {"13", 12}, {QStringLiteral("なし"), 12}, {QStringLiteral("３"), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        // The surface gathers jobs until it is cleared, so without this the counts below would
        // include the earlier cases.
        book.surface.clear();
        book.dialogs.type(c.answer);
        whenDialogShown();
        jobs().PrintLabelSheet();
        ASSERT_EQ(labels().size(), c.labels);
        ASSERT_EQ(book.surface.jobs().size(), 1);
        EXPECT_EQ(book.surface.jobs()[0].pages, 1);
        EXPECT_EQ(book.surface.jobs()[0].output.printerName, "Home");
    }
    // Position 3 of two columns: row 2, column 1, and the form keeps it.
    EXPECT_NEAR(labels()[0].x, 25.3, kTolerance);
    // The sheet's 20.3 mm margin and the 5 mm inset of the address give 25.3 mm. Row 2 lies one
    // pitch of 42.3 mm lower, at 67.6 mm.
    EXPECT_NEAR(labels()[0].y, 67.6, kTolerance);
    EXPECT_EQ(book.form().sheetPosition.row, 2);
    EXPECT_EQ(book.form().sheetPosition.column, 1);
    EXPECT_EQ(book.dialogs.inputRequests().last().title, addressbook::window::kMainCaption);
    EXPECT_TRUE(book.dialogs.allAnswersUsed());
}

TEST_F(PrintJobsTest, ThirteenMarkedRecordsGiveTwoPagesAndTheLastStaysOnScreen) {
    // One record more than the 12 labels of a sheet, so the last one has to open a second page.
    writeRecords(13);
    // An unchecked record among the others; its name must not appear in the output.
    book.writeRecord(0, QStringLiteral("□  未印刷"), Addressee(QStringLiteral("未印刷")));
    start();
    book.book().printSelection() = PrintSelection::CheckedRecords;
    whenBatchAsked();
    whenDialogShown();
    jobs().PrintLabelSheet();

    ASSERT_EQ(book.surface.jobs().size(), 1);
    EXPECT_EQ(book.surface.jobs()[0].pages, 2);
    const QList<Text> postal = labels();
    ASSERT_EQ(postal.size(), 13);
    // The list counts from 0: entry 11 is the twelfth label and closes the first page, entry 12
    // opens the next one at its top left label.
    EXPECT_EQ(postal[11].page, 0);
    EXPECT_EQ(postal[12].page, 1);
    EXPECT_NEAR(postal[12].x, 25.3, kTolerance);
    EXPECT_NEAR(postal[12].y, 25.3, kTolerance);
    EXPECT_EQ(book.surface.text(QStringLiteral("名前12")).page, 1);
    EXPECT_FALSE(book.surface.textStrings().contains(QStringLiteral("未印刷")));
    // The kept position is that of the last label printed, the thirteenth, which is the first
    // label of page 2.
    EXPECT_EQ(book.form().sheetPosition.row, 1);
    EXPECT_EQ(book.form().sheetPosition.column, 1);
    // The job loads the records into the form one after another, so after it both the form and the
    // list selection stand on the last one printed.
    EXPECT_EQ(book.field(Record::Name1), QStringLiteral("名前12"));
    EXPECT_EQ(book.form().FileG->entry(book.form().FileG->selectedIndex()),
              QStringLiteral("■  名前12"));
}

TEST_F(PrintJobsTest, BatchQuestionTakesTheStartFromTheSheetPictureAndTheCopies) {
    writeRecords(13);
    start();
    book.book().printSelection() = PrintSelection::CheckedRecords;
    book.dialogs.handleModal([](QDialog& dialog) {
        auto& form = dynamic_cast<FormLabelBatch&>(dialog);
        EXPECT_EQ(form.TextStart->value(), 1);
        // The highest start is the number of labels on a sheet, 2 columns by 6 rows.
        EXPECT_EQ(form.TextStart->maximum(), 12);
        EXPECT_EQ(form.TextCopies->maximum(), 99);
        SheetPositionPicker& picture = *form.PictureIchi;
        // Labels are numbered from 1 in the picture, so a press in the middle of the seventh must
        // put 7 into the box.
        const QPointF seventh = picture.labelRect(7).center();
        // The press carries the point both in the picture's and in screen coordinates, and
        // sendEvent delivers it at once, so the box can be checked on the next line.
        QMouseEvent press(QEvent::MouseButtonPress, seventh, picture.mapToGlobal(seventh),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&picture, &press);
        EXPECT_EQ(form.TextStart->value(), 7);
        form.TextCopies->setValue(2);
        // Starting at position 7 leaves 6 labels on the first sheet. Of the 26 labels, 12 go on
        // the second and 8 on the third, which makes 3 sheets.
        EXPECT_EQ(form.LabelTotal->text(), QStringLiteral("13件 × 2枚 = ラベル 26枚（用紙 3枚）"));
        form.CommandOK[0]->click();
        return dialog.result();
    });
    whenDialogShown();
    jobs().PrintLabelSheet();

    ASSERT_EQ(book.surface.jobs().size(), 1);
    EXPECT_EQ(book.surface.jobs()[0].pages, 3);
    const QList<Text> postal = labels();
    ASSERT_EQ(postal.size(), 26);
    EXPECT_NEAR(postal[0].x, 25.3, kTolerance);
    // Position 7 is (7 - 1) / 2 = 3 rows below the first one, in the left column: 25.3 + 3 * 42.3
    // = 152.2 mm.
    EXPECT_NEAR(postal[0].y, 25.3 + 3 * 42.3, kTolerance);
    // Entries 0 to 5 take positions 7 to 12 of the first sheet, so entry 6 is the first label of
    // the second.
    EXPECT_EQ(postal[6].page, 1);
    EXPECT_NEAR(postal[6].y, 25.3, kTolerance);
    EXPECT_TRUE(book.dialogs.allAnswersUsed());
}

TEST_F(PrintJobsTest, LabelSizesAndTheExtraItemFollowTheSettingsPage) {
    Record record = Addressee(QStringLiteral("山田太郎"));
    // Without a postal code the mark is still printed, on its own, as the first of the texts
    // below.
    record.fields[Record::PostalCode].clear();
    record.fields[Record::Address1] =
        QStringLiteral("北海道札幌市中央区北一条西二丁目三番地四号札幌中央ビル");
    record.fields[Record::Address2] = QStringLiteral("三階");
    book.writeRecord(0, QStringLiteral("■  山田太郎"), record);
    start();
    book.select(QStringLiteral("■  山田太郎"));
    // Entry 11 adds the telephone number as an extra item under the name; entry 0, used further
    // down, adds nothing.
    page().ComboD->setCurrentIndex(11);
    book.dialogs.type("1");
    whenDialogShown();
    jobs().PrintLabelSheet();

    const QList<Text> texts = book.surface.texts();
    // In order: the postal mark, two address lines, the company, the name, the title and the extra
    // item.
    ASSERT_EQ(texts.size(), 7);
    EXPECT_EQ(texts[0].text, QStringLiteral("〒"));
    EXPECT_EQ(texts[0].size, 9);
    // The long address is printed smaller than the usual 9 points. The second address line takes
    // over the size of the first, although it is short enough for the full size.
    EXPECT_LT(texts[1].size, 9);
    EXPECT_EQ(texts[2].text, QStringLiteral("三階"));
    EXPECT_EQ(texts[2].size, texts[1].size);
    EXPECT_EQ(texts[4].text, QStringLiteral("山田太郎"));
    EXPECT_EQ(texts[4].size, 11);
    EXPECT_EQ(texts[5].text, QStringLiteral(" 様"));
    EXPECT_EQ(texts[5].size, 9);
    EXPECT_EQ(texts[6].text, QStringLiteral("03-1234-5678"));
    // The lines lie at eighths of the label's 42.3 mm height, and the extra item is at the sixth:
    // 25.3 + 31.725 = 57.025 mm.
    EXPECT_NEAR(texts[6].y, 25.3 + 6 * 42.3 / 8, kTolerance);

    book.surface.clear();
    page().ComboD->setCurrentIndex(0);
    book.dialogs.type("1");
    whenDialogShown();
    jobs().PrintLabelSheet();
    // One text fewer than before, as the extra item has gone.
    EXPECT_EQ(book.surface.texts().size(), 6);
}

TEST_F(PrintJobsTest, A4HeadingsAreAJobOfOnePageForEachMarkedRecord) {
    writeRecords(3);
    // This record is unchecked, so three jobs are expected below and not four.
    writeRecords(1, false);
    start();
    book.book().printSelection() = PrintSelection::CheckedRecords;
    whenDialogShown();
    jobs().PrintA4Address();
    // Headings make a job of their own for each record, whereas labels for several records share
    // one job.
    ASSERT_EQ(book.surface.jobs().size(), 3);
    for (const auto& job : book.surface.jobs()) EXPECT_EQ(job.pages, 1);
    // Jobs are counted from 0, so the third record is job 2.
    EXPECT_EQ(book.surface.text(QStringLiteral("名前02")).job, 2);
    EXPECT_NEAR(book.surface.text(QStringLiteral("〒100-0001")).x, 25, kTolerance);
}

TEST_F(PrintJobsTest, DataSheetPrintsTheFieldsUnderTheirNamesWithOrWithoutFrames) {
    writeRecords(1);
    start();
    book.select(QStringLiteral("■  名前00"));
    // Typed into the form after the record was loaded, so the value printed below comes from the
    // form and not from the file.
    book.type(Record::Data1, QStringLiteral("A-12"));
    book.dialogs.type(QStringLiteral("会員番号"));
    book.book().dataFieldNames().SetDataFieldName(addressbook::window::design::label::kFirstData);
    whenDialogShown();
    jobs().PrintDataSheet();

    ASSERT_EQ(book.surface.jobs().size(), 1);
    EXPECT_TRUE(book.surface.jobs()[0].a4);
    EXPECT_NEAR(book.surface.text(QStringLiteral("住　　　所")).x, 16, kTolerance);
    // Names of fields start at 16 mm and their contents at 45 mm.
    EXPECT_NEAR(book.surface.text(QStringLiteral("東京都千代田区千代田1-1")).x, 45, kTolerance);
    const Text name = book.surface.text(QStringLiteral("会員番号"));
    EXPECT_NEAR(name.x, 16, kTolerance);
    // The content follows a full-width colon and has to lie at the same height as its renamed
    // field.
    EXPECT_EQ(book.surface.text(QStringLiteral("：A-12")).y, name.y);
    EXPECT_FALSE(book.surface.lines().isEmpty());

    book.surface.clear();
    // With this box checked the texts are still printed, but no line at all is drawn.
    page().CheckDPOp->setChecked(true);
    whenDialogShown();
    jobs().PrintDataSheet();
    EXPECT_FALSE(book.surface.texts().isEmpty());
    EXPECT_TRUE(book.surface.lines().isEmpty());
}

TEST_F(PrintJobsTest, LongMemoIsCutAtNoLessThanFivePoints) {
    writeRecords(1);
    start();
    book.select(QStringLiteral("■  名前00"));
    QStringList lines;
    // Far more lines than the page can hold even in the smallest print, so both the shrinking and
    // the cutting are reached.
    for (int i = 0; i < 300; ++i) lines.append(QStringLiteral("メモの行%1").arg(i));
    book.type(Record::Memo1, lines.join("\r\n"));
    whenDialogShown();
    jobs().PrintDataSheet();

    const QStringList printed = book.surface.textStrings();
    const qsizetype cut = printed.indexOf(QStringLiteral("　　　～以下略～　　　"));
    ASSERT_GE(cut, 0);
    EXPECT_EQ(book.surface.texts()[cut].size, 5);
    // The memo line just before the cut mark has the same 5 points: the text is made smaller down
    // to that size, and only what still does not fit is left out.
    EXPECT_EQ(book.surface.texts()[cut - 1].size, 5);
    EXPECT_FALSE(printed.contains(QStringLiteral("メモの行299")));
    // The heading of the second memo follows the cut mark at once, so a long first memo does not
    // push out the rest of the sheet.
    EXPECT_EQ(printed.at(cut + 1), QStringLiteral("メ　モ 2"));
}

class ListThroughFormTest : public PrintJobsTest {
  protected:
    // Records per page: 55.04 mm over the line height of the printing font at 10 points.
    int perPage() {
        // Measuring the font that the settings page names keeps the expected page size right
        // whichever font the machine really uses.
        const platform::printing::FontTextMeasurer measurer;
        const QString font = book.program().settingsPage().printSettings().fontName;
        return int(std::lround(55.04 / measurer.lineHeight(font, 10)));
    }
    // Page headings are recognised by their ending, so one is found for each page, in page order.
    QStringList headers() const {
        QStringList found;
        for (const QString& text : book.surface.textStrings())
            if (text.endsWith(QStringLiteral(")ページ"))) found.append(text);
        return found;
    }
};

TEST_F(ListThroughFormTest, PagesBreakOnlyForAFurtherRecord) {
    start();
    const int p = perPage();
    // With p = 1 the two cases below would not show a page holding several records.
    ASSERT_GT(p, 1);
    const QString group = book.form().ComboG->currentText();
    struct Case {
        // Exactly p records must stay on one page without an empty second one; one more record
        // brings the second page and its heading.
        int records;
        QStringList headers;
    } cases[] = {{p, {"\t\t" + group + QStringLiteral("     (1)ページ")}},
                 {p + 1,
                  {"\t\t" + group + QStringLiteral("     (1)ページ"),
                   "\t\t" + group + QStringLiteral("     (2)ページ")}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records);
        // Names are numbered from 0, so the second round repeats the first p names and its one
        // further record has the number p, which is looked up after the loop.
        writeRecords(c.records);
        book.surface.clear();
        whenDialogShown();
        jobs().PrintRecordList(PrintSelection::CheckedRecords);
        ASSERT_EQ(book.surface.jobs().size(), 1);
        EXPECT_EQ(book.surface.jobs()[0].pages, int(c.headers.size()));
        EXPECT_EQ(headers(), c.headers);
    }
    // The second page holds the one further record.
    EXPECT_EQ(book.surface.text(QStringLiteral("名前%1 様").arg(p, 2, 10, QChar('0'))).page, 1);
    EXPECT_FALSE(book.surface.lines().isEmpty());

    book.surface.clear();
    // Leaving out the frames works for the list as it does for the data sheet.
    page().CheckDPOp->setChecked(true);
    whenDialogShown();
    jobs().PrintRecordList(PrintSelection::CheckedRecords);
    EXPECT_TRUE(book.surface.lines().isEmpty());
}

TEST_F(ListThroughFormTest, SortedListGivesTheOrderAndItsMarks) {
    writeRecords(3);
    start();
    // The sorted list as the sorter leaves it; its selection loads the record as the sorter's
    // reaction does.
    QListWidget& sorted = *book.form().ListNarabi;
    // The order differs from that of the record list, and the middle entry is unchecked, so both
    // the order and the marks must come from this list.
    sorted.addItems(
        {QStringLiteral("■  名前02"), QStringLiteral("□  名前01"), QStringLiteral("■  名前00")});
    sorted.show();
    // Without this connection, selecting an entry would not load its record, and the job would
    // have nothing of that record to print. The empty text of a cleared selection is passed over.
    QObject::connect(&sorted, &QListWidget::currentTextChanged, [this](const QString& entry) {
        if (!entry.isEmpty()) book.editing().LoadRecord(book.recordPath(0, entry));
    });
    book.book().printSelection() = PrintSelection::CheckedSortedEntries;
    whenDialogShown();
    jobs().PrintRecordList(PrintSelection::CheckedSortedEntries);
    const QStringList printed = book.surface.textStrings();
    const qsizetype first = printed.indexOf(QStringLiteral("名前02 様"));
    ASSERT_GE(first, 0);
    // Record 02 stands first in the sorted list, so its name has to come before 00 on paper.
    EXPECT_LT(first, printed.indexOf(QStringLiteral("名前00 様")));
    EXPECT_FALSE(printed.contains(QStringLiteral("名前01 様")));
}

TEST_F(PrintJobsTest, PrinterChoiceIsKeptForTheRunAndTheNextOne) {
    writeRecords(1);
    start();
    book.select(QStringLiteral("■  名前00"));
    // First use: the default printer, remembered at once; a changed choice that is cancelled
    // prints nothing but is kept.
    book.dialogs.type("1");
    whenDialogShown([this](FormPrt& dialog) {
        EXPECT_EQ(dialog.ComboPrt->currentText(), "Home");
        // The default is already in the file while the dialog is still open, before anything is
        // chosen.
        EXPECT_EQ(choiceBytes(), QByteArray("Home\r\n\r\n\r\n\r\n\r\n"));
        dialog.ComboPrt->setCurrentIndex(dialog.ComboPrt->findText("Office"));
        // The printer is changed first and the dialog then cancelled, so no job may start although
        // the choice is kept.
        dialog.CommandPrt[1]->click();
    });
    jobs().PrintLabelSheet();
    EXPECT_TRUE(book.surface.jobs().isEmpty());
    EXPECT_EQ(book.printers.currentPrinterName(), "Office");
    EXPECT_EQ(choiceBytes(), QByteArray("Office\r\n\r\n\r\n\r\n\r\n"));

    ASSERT_EQ(book.restart(), StartUpResult::Running);
    // The restart sets the fake printer system back to Home, so the Office that the dialog selects
    // next can only have come from the file.
    EXPECT_EQ(book.printers.currentPrinterName(), "Home");
    whenDialogShown([](FormPrt& dialog) {
        EXPECT_EQ(dialog.ComboPrt->currentText(), "Office");
        dialog.CommandPrt[0]->click();
    });
    jobs().PrintDataSheet();
    ASSERT_EQ(book.surface.jobs().size(), 1);
    EXPECT_EQ(book.surface.jobs()[0].output.printerName, "Office");
    EXPECT_TRUE(book.dialogs.allAnswersUsed());
}

TEST_F(PrintJobsTest, LabelsAndListReachAPrintQueue) {
    testsupport::CupsScheduler cups;
    // start returns the reason why the scheduler cannot run, and an empty text when it does.
    if (const QString why = cups.start(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    // Taking the fixture's own devices away must happen before the start; the dialog then offers
    // the queue of the scheduler.
    book.printDevices = {};
    writeRecords(13);
    start();
    book.book().printSelection() = PrintSelection::CheckedRecords;
    whenBatchAsked();
    whenDialogShown([](FormPrt& dialog) {
        EXPECT_EQ(dialog.ComboPrt->currentText(), testsupport::CupsScheduler::kQueue);
        dialog.CommandPrt[0]->click();
    });
    jobs().PrintLabelSheet();
    whenDialogShown();
    jobs().PrintRecordList(PrintSelection::CheckedRecords);

    // Two jobs are expected, the labels and then the list, and the documents are checked in that
    // order.
    const QStringList documents = cups.completedJobDocuments(2);
    ASSERT_EQ(documents.size(), 2) << "the jobs did not complete";
    // Thirteen labels need a second sheet of 12, while the list has room for 13 records on one
    // page.
    EXPECT_EQ(testsupport::PdfPageCount(documents[0]), 2);
    EXPECT_EQ(testsupport::PdfPageCount(documents[1]), 1);
}

TEST_F(PrintJobsTest, TheEntryForPdfFilesSavesTheLabelsInPlace) {
    // Only the surface is taken away, before the start, so the PDF is really written while the
    // printers stay the fixture's.
    book.printDevices.surface = nullptr;
    writeRecords(1);
    start();
    book.select(QStringLiteral("■  名前00"));
    const QString pdf = book.temp.file(QStringLiteral("ラベル.pdf"));
    // The full-width 3 puts the single label in row 2 of the left column, which gives the 67.6 mm
    // checked below.
    book.dialogs.type(QStringLiteral("３"));
    whenDialogShown([](FormPrt& dialog) {
        dialog.ComboPrt->setCurrentIndex(dialog.ComboPrt->findText(FormPrt::kPdfEntry));
        dialog.CommandPrt[0]->click();
    });
    book.dialogs.chooseFile(pdf);
    jobs().PrintLabelSheet();

    const auto words = testsupport::ReadPdfWords(pdf);
    if (!words) GTEST_SKIP() << "pdftotext is not installed (Debian package poppler-utils)";
    ASSERT_FALSE(words->isEmpty());
    // The printable area of a PDF page starts at its margin corner.
    QPrinter reference(QPrinter::HighResolution);
    // A printer set up for PDF in the same way, used only to ask where the printable area begins.
    // Words in the file are measured from the paper's corner, but the job's positions count from
    // that area.
    reference.setOutputFormat(QPrinter::PdfFormat);
    const QPointF corner = reference.pageRect(QPrinter::Millimeter).topLeft();
    const testsupport::PdfWord postal = words->first();
    EXPECT_EQ(postal.text, QStringLiteral("〒100-0001"));
    EXPECT_NEAR(postal.left, corner.x() + 25.3, 0.5);
    EXPECT_NEAR(postal.top, corner.y() + 67.6, 0.5);
    const auto name = std::find_if(words->begin(), words->end(), [](const auto& word) {
        return word.text == QStringLiteral("名前00");
    });
    ASSERT_NE(name, words->end());
    EXPECT_NEAR(name->left, corner.x() + 25.3, 0.5);
    // The name is at the fourth eighth of the label's height: 67.6 + 21.15 = 88.75 mm below the
    // printable corner.
    EXPECT_NEAR(name->top, corner.y() + 67.6 + 4 * 42.3 / 8, 0.5);
}

TEST_F(PrintJobsTest, ChosenSheetFillsTheBoxesForThePrintableAreaOfTheCurrentPrinter) {
    // The sheet list reads the catalogue from the program folder, so it has to point at the
    // shipped one before the start.
    book.shell.program = QStringLiteral(SUITE_PROGRAM_FOLDER);
    // The offset is given as left, then top; the margin boxes checked below hold the top first.
    book.printers.offsets[QStringLiteral("Home")] = {4.23, 3.5};
    start();
    whenSheetListShown(QStringLiteral("elm004"), [](FormYoushi& list) {
        EXPECT_EQ(list.shownSheets().size(), 1);
        EXPECT_EQ(list.LabelOffset->text(),
                  QStringLiteral("プリンタ「Home」の印刷できる範囲は、用紙の左端から 4.23 mm、"
                                 "上端から 3.5 mm の所から始まります。選んだ用紙の余白は、用紙の"
                                 "角からの寸法からこの分を差し引いて設定します。"));
    });
    page().CommandYoushi->click();
    // ELM004 has no margins of its own, so the boxes hold just the printer's offset with a minus
    // sign: 0 - 3.5 and 0 - 4.23.
    EXPECT_EQ(sheetBoxes(), (QStringList{"2", "3", "105", "99", "-3.5", "-4.23"}));
    EXPECT_EQ(page().LabelYoushi->text(), QStringLiteral("用紙：Hisago ELM004（105 × 99 mm）"));

    // A sheet of the user's own, added from the list, is chosen the same way and is listed
    // first at the next run.
    book.dialogs.handleModal([](QDialog& dialog) {
        auto& list = dynamic_cast<FormYoushi&>(dialog);
        // This click opens the form for a sheet of the user's own, which is worked by the handler
        // queued next. The second click then chooses the sheet just added.
        list.CommandUser[0]->click();
        list.CommandYoushi[0]->click();
        return dialog.result();
    });
    book.dialogs.handleModal([](QDialog& dialog) {
        auto& form = dynamic_cast<FormUserSheet&>(dialog);
        // The new sheet starts from the numbers of the sheet chosen before, so only what differs
        // has to be entered.
        EXPECT_EQ(form.TextSize[0]->value(), 105);
        form.TextName->setText(QStringLiteral("事務所の宛名シール"));
        form.TextCount[1]->setValue(2);
        form.TextOffset[1]->setValue(10);
        form.CommandOK[0]->click();
        return dialog.result();
    });
    page().CommandYoushi->click();
    // The rows are now 2, and the 10 mm top margin less the printer's 3.5 mm gives 6.5. The left
    // margin was left at 0 and still gives -4.23.
    EXPECT_EQ(sheetBoxes(), (QStringList{"2", "2", "105", "99", "6.5", "-4.23"}));
    EXPECT_EQ(page().LabelYoushi->text(),
              QStringLiteral("用紙：ユーザー定義 事務所の宛名シール（105 × 99 mm）"));

    // The boxes changed by hand no longer name the sheet.
    page().TextLNaga[0]->setText("100");
    EXPECT_EQ(page().LabelYoushi->text(), QString());
    // Put back before closing, so that at the next run the boxes agree with the sheet again and
    // its name can be shown.
    page().TextLNaga[0]->setText("105");

    book.close();
    ASSERT_EQ(book.restart(), StartUpResult::Running);
    EXPECT_EQ(page().LabelYoushi->text(),
              QStringLiteral("用紙：ユーザー定義 事務所の宛名シール（105 × 99 mm）"));
    whenSheetListShown(QString(), [](FormYoushi& list) {
        // The 365 sheets of the catalogue and the one added by the user, which comes first and is
        // selected.
        ASSERT_EQ(list.shownSheets().size(), 366);
        EXPECT_EQ(list.shownSheets().first().part, QStringLiteral("事務所の宛名シール"));
        EXPECT_EQ(list.ListYoushi->currentRow(), 0);
        list.CommandYoushi[1]->click();
    });
    page().CommandYoushi->click();
    EXPECT_TRUE(book.dialogs.allAnswersUsed());
    EXPECT_TRUE(book.dialogs.messages().isEmpty());

    // On a printer whose unprintable border is wider than the labels' 5 mm inset, the user is
    // told that the outer labels' addresses are cut.
    book.printers.offsets[QStringLiteral("Home")] = {6, 3};
    whenSheetListShown(QStringLiteral("ELM004"));
    page().CommandYoushi->click();
    EXPECT_EQ(
        book.dialogs.messageTexts(),
        QStringList{QStringLiteral("この用紙の端のラベルは、プリンタ「Home」の印刷できる"
                                   "範囲の外から宛名が始まるので、宛名の一部が印刷されません")});
    // The address starts 5 mm from the paper's edge but printing only at 6 mm, so 1 mm is lost.
    // The message does not stop the choice: the box is filled all the same.
    EXPECT_EQ(sheetBoxes()[5], QStringLiteral("-6"));
}

// The chosen sheet's labels land where its maker's numbers put them on the paper, on printers
// whose printable areas begin at different places.
TEST_F(PrintJobsTest, ChosenSheetLandsOnThePaperOfTwoDifferentPrinters) {
    testsupport::CupsScheduler cups;
    if (const QString why = cups.start(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    // The two numbers are the left and top borders of the queue in millimetres; an empty text
    // means that it was added.
    ASSERT_EQ(cups.addQueue("Narrow", 3, 3), QString());
    ASSERT_EQ(cups.addQueue("Wide", 4.5, 4.9), QString());
    book.printDevices = {};
    book.shell.program = QStringLiteral(SUITE_PROGRAM_FOLDER);
    writeRecords(1);
    start();
    book.select(QStringLiteral("■  名前00"));
    QStringList margins;
    for (const QString printer : {"Narrow", "Wide"}) {
        // The printer becomes current in the printer dialog, then the sheet is chosen for it.
        book.dialogs.type("1");
        whenDialogShown([printer](FormPrt& dialog) {
            dialog.ComboPrt->setCurrentIndex(dialog.ComboPrt->findText(printer));
            // Cancelling makes the printer current without printing, so each round sends only its
            // second job and the scheduler receives two in all.
            dialog.CommandPrt[1]->click();
        });
        jobs().PrintLabelSheet();
        whenSheetListShown(QStringLiteral("ELM004"));
        page().CommandYoushi->click();
        margins << page().TextLIchi[0]->text() + " " + page().TextLIchi[1]->text();
        // "0" fills the sheet, so every label position can be measured in the document.
        book.dialogs.type("0");
        whenDialogShown();
        jobs().PrintLabelSheet();
    }
    // The boxes took each printer's own printable-area offset off the sheet's zero margins.
    const platform::printing::SystemPrinters system;
    QStringList offsets;
    for (const QString printer : {"Narrow", "Wide"}) {
        const platform::printing::PrintableOffset offset = system.printableOffset(printer);
        // Top first, then left, to match the order in which the margins were gathered from the
        // boxes.
        offsets << addressbook::printing::MillimetreText(-offset.top) + " " +
                       addressbook::printing::MillimetreText(-offset.left);
    }
    EXPECT_EQ(margins, offsets);
    // If both printers had the same offset, the test would not show that the boxes follow the
    // printer.
    EXPECT_NE(margins[0], margins[1]);

    const QStringList documents = cups.completedJobDocuments(2);
    ASSERT_EQ(documents.size(), 2) << "the jobs did not complete";
    for (const QString& document : documents) {
        SCOPED_TRACE(document.toStdString());
        const auto words = testsupport::ReadPdfWords(document);
        if (!words) GTEST_SKIP() << "pdftotext is not installed (Debian package poppler-utils)";
        QList<testsupport::PdfWord> postal;
        for (const auto& word : *words)
            if (word.text == QStringLiteral("〒100-0001")) postal.append(word);
        // ELM004 has 2 columns and 3 rows.
        ASSERT_EQ(postal.size(), 6);
        for (int label = 0; label < 6; ++label) {
            // The address block begins 5 mm inside the label's corner.
            EXPECT_NEAR(postal[label].left, 5 + label % 2 * 105, 0.2) << label;
            // Labels run row by row, so the remainder by 2 is the column and the quotient the row:
            // label 3 is expected at 5 + 105 = 110 mm across and 5 + 99 = 104 mm down. Both
            // printers must give the same places, since the negative margins cancel their offsets.
            EXPECT_NEAR(postal[label].top, 5 + label / 2 * 99, 0.2) << label;
        }
    }
}

TEST_F(PrintJobsTest, TestSheetOutlinesAndNumbersEveryLabelOfTheChosenSheet) {
    book.shell.program = QStringLiteral(SUITE_PROGRAM_FOLDER);
    start();
    whenSheetListShown(QStringLiteral("ELM006"));
    page().CommandYoushi->click();
    whenDialogShown();
    page().CommandTestPrint->click();

    // ELM006: 2 x 5 labels of 86.4 x 50.8 mm from 18.6 mm across and 21.2 mm down.
    ASSERT_EQ(book.surface.jobs().size(), 1);
    QList<testsupport::RecordingPageSurface::Line> boxes, crosses;
    // The outlines are recorded as boxes and the strokes of the crosses as plain lines, which
    // tells the two apart.
    for (const auto& line : book.surface.lines()) (line.box ? boxes : crosses).append(line);
    ASSERT_EQ(boxes.size(), 10);
    // Two strokes for each of the 10 labels, one level and one upright.
    EXPECT_EQ(crosses.size(), 20);
    for (int label = 0; label < 10; ++label) {
        SCOPED_TRACE(label);
        // Label 3, counted from 0, is in the second column and the second row: 18.6 + 86.4 = 105
        // mm across and 21.2 + 50.8 = 72 mm down.
        const double left = 18.6 + label % 2 * 86.4, top = 21.2 + label / 2 * 50.8;
        EXPECT_NEAR(boxes[label].x1, left, kTolerance);
        EXPECT_NEAR(boxes[label].y1, top, kTolerance);
        EXPECT_NEAR(boxes[label].x2, left + 86.4, kTolerance);
        EXPECT_NEAR(boxes[label].y2, top + 50.8, kTolerance);
        const Text number = book.surface.text(QString::number(label + 1));
        // The number is printed 1.2 mm inside the label's corner in both directions.
        EXPECT_NEAR(number.x, left + 1.2, kTolerance);
        EXPECT_NEAR(number.y, top + 1.2, kTolerance);
        // The cross is centred on the corner.
        EXPECT_NEAR((crosses[2 * label].x1 + crosses[2 * label].x2) / 2, left, kTolerance);
        // The strokes come in pairs for each label: the even one is level, so the middle of its x
        // values is the corner, and the odd one is upright, so its x is the corner itself.
        EXPECT_NEAR(crosses[2 * label + 1].x1, left, kTolerance);
        EXPECT_NEAR((crosses[2 * label + 1].y1 + crosses[2 * label + 1].y2) / 2, top, kTolerance);
    }
    // The note about the correction is printed after all the labels.
    EXPECT_EQ(book.surface.textStrings().last(), QStringLiteral("テスト印刷　位置の補正：なし"));
}

TEST_F(PrintJobsTest, TestSheetPdfHoldsEveryOutlineAndNumber) {
    book.printDevices.surface = nullptr;
    start();
    // With the 2 columns already set this gives 6 labels, the number that the loops below go
    // through.
    page().TextLSuu[1]->setText("3");
    const QString pdf = book.temp.file(QStringLiteral("テスト印刷.pdf"));
    whenDialogShown([](FormPrt& dialog) {
        dialog.ComboPrt->setCurrentIndex(dialog.ComboPrt->findText(FormPrt::kPdfEntry));
        dialog.CommandPrt[0]->click();
    });
    book.dialogs.chooseFile(pdf);
    page().CommandTestPrint->click();

    const auto words = testsupport::ReadPdfWords(pdf);
    if (!words) GTEST_SKIP() << "pdftotext is not installed (Debian package poppler-utils)";
    QPrinter reference(QPrinter::HighResolution);
    reference.setOutputFormat(QPrinter::PdfFormat);
    const QPointF corner = reference.pageRect(QPrinter::Millimeter).topLeft();
    QStringList texts;
    for (const auto& word : *words) texts.append(word.text);
    for (int label = 1; label <= 6; ++label) {
        SCOPED_TRACE(label);
        // Whole words are compared, so a digit inside the note at the foot of the sheet does not
        // count as a label's number.
        const qsizetype at = texts.indexOf(QString::number(label));
        ASSERT_GE(at, 0);
        EXPECT_NEAR((*words)[at].left, corner.x() + 20.3 + (label - 1) % 2 * 87.6 + 1.2, 0.2);
        // Numbers start at 1, hence the subtraction. Number 4 is in the second column and row:
        // 20.3 + 87.6 + 1.2 = 109.1 mm across and 20.3 + 42.3 + 1.2 = 63.8 mm down from the
        // printable corner.
        EXPECT_NEAR((*words)[at].top, corner.y() + 20.3 + (label - 1) / 2 * 42.3 + 1.2, 0.2);
    }
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& text) {
        return text.startsWith(QStringLiteral("テスト印刷"));
    }));

    // Every label's outline: the middle of each of its four edges is drawn on the page.
    constexpr int kDotsPerInch = 200;
    const std::optional<QImage> page = testsupport::RenderPdfPage(pdf, kDotsPerInch);
    ASSERT_TRUE(page);
    auto inkNear = [&](double x, double y) {
        // Millimetres become pixels at 200 to the inch, 25.4 mm. Two pixels to every side are
        // searched as well, about 0.25 mm, so rounding does not miss a thin line.
        const int px = qRound((corner.x() + x) * kDotsPerInch / 25.4);
        const int py = qRound((corner.y() + y) * kDotsPerInch / 25.4);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (qGray(page->pixel(px + dx, py + dy)) < 128) return true;
        return false;
    };
    for (int label = 0; label < 6; ++label) {
        SCOPED_TRACE(label);
        const double left = 20.3 + label % 2 * 87.6, top = 20.3 + label / 2 * 42.3;
        const double right = left + 87.6, bottom = top + 42.3, middleX = left + 87.6 / 2,
                     middleY = top + 42.3 / 2;
        EXPECT_TRUE(inkNear(middleX, top));
        EXPECT_TRUE(inkNear(middleX, bottom));
        EXPECT_TRUE(inkNear(left, middleY));
        EXPECT_TRUE(inkNear(right, middleY));
        // The middle of the label must be blank; on a page that was dark all over, the four checks
        // above would pass for nothing.
        EXPECT_FALSE(inkNear(middleX, middleY));
    }
}

// A correction of 1.5 mm across and 0.8 mm up for one printer moves every job on that printer
// by exactly that, and no job on another printer; it is kept for the next run.
TEST_F(PrintJobsTest, CorrectionOfOnePrinterMovesEveryJobOnItAndOnlyThere) {
    writeRecords(1);
    start();
    book.dialogs.handleModal([](QDialog& dialog) {
        auto& form = dynamic_cast<FormHosei&>(dialog);
        EXPECT_EQ(form.ComboPrt->currentText(), "Home");
        EXPECT_EQ(form.LabelNow->text(), QStringLiteral("今の補正：なし"));
        // The test sheet's crosses lay 1.5 mm left of the corners and 0.8 mm below them.
        form.ComboDirection[0]->setCurrentIndex(1);
        form.TextHosei[0]->setValue(1.5);
        form.ComboDirection[1]->setCurrentIndex(0);
        form.TextHosei[1]->setValue(0.8);
        EXPECT_TRUE(
            form.LabelResult->text().endsWith(QStringLiteral("補正：右へ 1.5 mm・上へ 0.8 mm")));
        form.CommandHosei[0]->click();
        return dialog.result();
    });
    page().CommandHosei->click();
    // After closing and starting again, the correction can only come from its file.
    book.close();
    ASSERT_EQ(book.restart(), StartUpResult::Running);
    book.select(QStringLiteral("■  名前00"));

    // Where each job prints its first text of interest, on each printer.
    QMap<QString, QList<QPointF>> places;
    for (const QString printer : {"Home", "Office"}) {
        auto choose = [printer](FormPrt& dialog) {
            // Each job selects the printer anew, and the text beside it must change with the
            // selection before the job starts.
            dialog.ComboPrt->setCurrentIndex(dialog.ComboPrt->findText(printer));
            EXPECT_EQ(dialog.LabelHosei->text(),
                      printer == "Home" ? QStringLiteral("位置の補正：右へ 1.5 mm・上へ 0.8 mm")
                                        : QStringLiteral("位置の補正：なし"));
            dialog.CommandPrt[0]->click();
        };
        book.surface.clear();
        // Only the label job asks for a position; the other three go straight to the printer
        // dialog.
        book.dialogs.type("1");
        whenDialogShown(choose);
        jobs().PrintLabelSheet();
        whenDialogShown(choose);
        jobs().PrintA4Address();
        whenDialogShown(choose);
        jobs().PrintDataSheet();
        whenDialogShown(choose);
        jobs().PrintRecordList(PrintSelection::CheckedRecords);
        ASSERT_EQ(book.surface.jobs().size(), 4);
        // The entries follow the order in which the four jobs were started, so the index is also
        // the job number. Labels and headings begin with the same text and are told apart only by
        // that number.
        const QString firsts[] = {QStringLiteral("〒100-0001"), QStringLiteral("〒100-0001"),
                                  QStringLiteral("住　　　所"), QStringLiteral("名前00 様")};
        for (int job = 0; job < 4; ++job)
            for (const Text& text : book.surface.texts())
                if (text.job == job && text.text == firsts[job]) {
                    places[printer].append({text.x, text.y});
                    // Only the first match of a job counts, so each job adds one place and both
                    // lists must end up with four.
                    break;
                }
    }
    ASSERT_EQ(places["Home"].size(), 4);
    ASSERT_EQ(places["Office"].size(), 4);
    for (int job = 0; job < 4; ++job) {
        SCOPED_TRACE(job);
        // The layout is the same on both printers and drops out of the difference, which leaves
        // the bare correction; hence the very small allowance.
        EXPECT_NEAR(places["Home"][job].x() - places["Office"][job].x(), 1.5, 1e-9);
        // Positions grow downwards, so 0.8 mm up is -0.8.
        EXPECT_NEAR(places["Home"][job].y() - places["Office"][job].y(), -0.8, 1e-9);
    }
    // The difference alone would not show which printer had moved: Office must still print at the
    // uncorrected 25.3 mm.
    EXPECT_NEAR(places["Office"][0].x(), 25.3, kTolerance);
    EXPECT_TRUE(book.dialogs.allAnswersUsed());
}

}  // namespace
