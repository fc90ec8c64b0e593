/*
 * Runs the label sheet and record list jobs through the real page surface and measures what comes
 * out, either in a PDF file or in the documents a CUPS test scheduler has completed. Each test
 * points the shared surface at an output, fills the fake records, scripts the dialog replies and
 * only then runs a job. The last two tests put the real printer dialog on that same surface, so
 * what is chosen there carries over to the jobs that follow. Tests skip themselves when the
 * external tool or the scheduler they need is not available.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "addressbook/printing/FormPrt.h"
#include "addressbook/printing/PositionCorrections.h"
#include "addressbook/printing/PrintLabelSheet.h"
#include "addressbook/printing/PrintRecordList.h"
#include "platform/printing/PrinterPageSurface.h"
#include "platform/printing/PrinterSystem.h"
#include "platform/system/JapaneseFonts.h"
#include "tests/addressbook/printing/PrintJobFixture.h"
#include "tests/support/CupsScheduler.h"
#include "tests/support/PdfWords.h"
#include "tests/support/TempFolder.h"

using namespace addressbook::printing;
using addressbook::window::PrintSelection;
using testsupport::MakeRecord;

namespace {

// The jobs drawn by the production surface, on a PDF file or on a print queue.
class RealPrintingTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so the substitutions are in place before any
    // test body measures or draws Japanese text.
    RealPrintingTest() { platform::system::InstallJapaneseFontSubstitutions(); }

    platform::printing::PrinterPageSurface surface;
    platform::printing::FontTextMeasurer measurer;
    testsupport::ScriptedDialogs dialogs;
    testsupport::FakePrinterDialog printerDialog;
    testsupport::FakeLabelBatchQuestion batchQuestion;
    testsupport::FakePrintRecords records;
    PrintSettings settings;
    // Built from the members above it, so it must stay declared below them: members are
    // initialised in declaration order.
    PrintServices services{surface, measurer, dialogs, printerDialog, QStringLiteral("ルピナ")};
    SheetPosition position;
    testsupport::TempFolder temp;

    void checkRecords(int count) {
        // Appends to whatever the list already holds, so a test that runs a second job clears the
        // list first. Names count from 0: three records give 名前0 to 名前2.
        for (int i = 0; i < count; ++i)
            records.recordList.append({true, MakeRecord(QString("名前%1").arg(i))});
    }
    // Asks a throwaway job object for its page capacity on the surface as it is now, so the output
    // has to be set before this is called.
    int recordsPerPage() {
        return PrintRecordList(services, settings, records, PrintSelection::CheckedRecords)
            .recordsPerPage();
    }
    // Gives the offset in millimetres from the paper's edge to the printable area. The expected
    // positions count from the printable area while the words in a PDF are placed from the paper's
    // edge, so the tests add this corner. Without a4 the printer keeps its default paper size.
    static QPointF PdfCorner(bool a4) {
        QPrinter reference(QPrinter::HighResolution);
        reference.setOutputFormat(QPrinter::PdfFormat);
        if (a4) reference.setPageSize(QPageSize(QPageSize::A4));
        return reference.pageRect(QPrinter::Millimeter).topLeft();
    }
};

TEST_F(RealPrintingTest, LabelAndListTextSitWhereTheLayoutPutsIt) {
    const QString labels = temp.path() + "/labels.pdf";
    surface.setOutput({{}, labels});
    records.shown = MakeRecord(QStringLiteral("山田太郎"));
    // The reply must be scripted before run(), which does not return until the job is over. It is
    // a full-width digit, so the positions checked below hold for input in that form.
    dialogs.type(QStringLiteral("３"));
    PrintLabelSheet(services, settings, records, position, batchQuestion).run();
    const auto labelWords = testsupport::ReadPdfWords(labels);
    if (!labelWords) GTEST_SKIP() << "pdftotext is not installed (Debian package poppler-utils)";
    const QPointF corner = PdfCorner(false);
    ASSERT_FALSE(labelWords->isEmpty());
    EXPECT_EQ(labelWords->first().text, QStringLiteral("〒100-0001"));
    EXPECT_NEAR(labelWords->first().left, corner.x() + 25.3, 0.5);
    EXPECT_NEAR(labelWords->first().top, corner.y() + 67.6, 0.5);
    const auto name = std::find_if(labelWords->begin(), labelWords->end(), [](const auto& w) {
        return w.text == QStringLiteral("山田太郎");
    });
    ASSERT_NE(name, labelWords->end());
    // The name sits four eighths of 42.3 mm below the postal code: 4 * 42.3 / 8 = 21.15, so 88.75
    // mm below the corner.
    EXPECT_NEAR(name->top, corner.y() + 67.6 + 4 * 42.3 / 8, 0.5);

    const QString list = temp.path() + "/list.pdf";
    surface.setOutput({{}, list});
    records.recordList = {{true, MakeRecord(QStringLiteral("山田太郎"))}};
    PrintRecordList(services, settings, records, PrintSelection::CheckedRecords).run();
    const auto listWords = testsupport::ReadPdfWords(list);
    // An assertion rather than a skip, because reading the label file has already shown that
    // pdftotext is there.
    ASSERT_TRUE(listWords);
    const QPointF a4 = PdfCorner(true);
    const auto entry = std::find_if(listWords->begin(), listWords->end(), [](const auto& w) {
        return w.text == QStringLiteral("山田太郎");
    });
    ASSERT_NE(entry, listWords->end());
    EXPECT_NEAR(entry->left, a4.x() + 16, 0.5);
    const auto postal = std::find_if(listWords->begin(), listWords->end(), [](const auto& w) {
        return w.text == QStringLiteral("〒100-0001");
    });
    ASSERT_NE(postal, listWords->end());
    EXPECT_NEAR(postal->left, a4.x() + 26, 0.5);
}

TEST_F(RealPrintingTest, LabelAndListJobsReachAPrintQueue) {
    testsupport::CupsScheduler cups;
    if (const QString why = cups.start(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    platform::printing::SystemPrinters printers;
    // Exactly one queue may be listed, so the jobs cannot end up on a printer of the machine
    // running the test.
    ASSERT_EQ(printers.printerNames(), QStringList{testsupport::CupsScheduler::kQueue});
    ASSERT_EQ(printers.currentPrinterName(), testsupport::CupsScheduler::kQueue);
    surface.setOutput({printers.currentPrinterName(), {}});

    // Makes the label job take the checked records of the list instead of the shown one. The list
    // job gets its selection as an argument.
    records.selection = PrintSelection::CheckedRecords;
    checkRecords(13);
    PrintLabelSheet(services, settings, records, position, batchQuestion).run();
    records.recordList.clear();
    // One record more than a page holds forces a second page, whatever the capacity of this
    // queue's paper is.
    checkRecords(recordsPerPage() + 1);
    PrintRecordList(services, settings, records, PrintSelection::CheckedRecords).run();

    const QStringList documents = cups.completedJobDocuments(2);
    ASSERT_EQ(documents.size(), 2) << "the jobs did not complete";
    EXPECT_EQ(testsupport::PdfPageCount(documents[0]), 2);
    EXPECT_EQ(testsupport::PdfPageCount(documents[1]), 2);
}

// A job for a print system that is down says why in the printer dialog and prints nothing; once
// the print system runs again, the same job arrives whole.
TEST_F(RealPrintingTest, AJobWhileThePrintSystemIsDownSaysWhyAndArrivesWholeLater) {
    testsupport::CupsScheduler cups;
    if (const QString why = cups.start(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    platform::printing::SystemPrinters printers;
    FormPrt dialog(printers, surface, dialogs, temp.file("puritorupina"),
                   PositionCorrectionsPath(temp.path()));
    // Same services, but with the real dialog in place of the fake, so each label job below opens
    // it.
    PrintServices withDialog{surface, measurer, dialogs, dialog, QStringLiteral("ルピナ")};
    records.selection = PrintSelection::CheckedRecords;
    checkRecords(13);
    // Presses 印刷開始; the dialog stays open when it cannot start, and is then cancelled.
    auto pressStart = [&] {
        dialogs.handleModal([&](QDialog&) {
            // The asterisk is a marker: if the click leaves it in place, the job did not start and
            // the dialog still has to be closed.
            dialog.LabelBool->setText("*");
            dialog.CommandPrt[0]->click();
            if (dialog.LabelBool->text() == "*") dialog.CommandPrt[1]->click();
            return 0;
        });
    };
    // The first opening happens while the scheduler runs, so the dialog gets to select the queue.
    // Cancelling it sends no job.
    dialogs.handleModal([&](QDialog&) {
        dialog.CommandPrt[1]->click();
        return 0;
    });
    PrintLabelSheet(withDialog, settings, records, position, batchQuestion).run();
    ASSERT_EQ(dialog.ComboPrt->currentText(), testsupport::CupsScheduler::kQueue);

    cups.stop();
    pressStart();
    PrintLabelSheet(withDialog, settings, records, position, batchQuestion).run();
    const platform::dialogs::Message unreachable{
        QStringLiteral("プリンタ「TestQueue」に接続できないため、印刷できません。\r\n"
                       "プリンタの電源と接続、印刷システムが動いていることを確かめて下さい"),
        QStringLiteral("印刷"), platform::dialogs::MessageIcon::Exclamation};
    EXPECT_EQ(dialogs.messages(), QList{unreachable});

    ASSERT_EQ(cups.resume(), QString());
    pressStart();
    PrintLabelSheet(withDialog, settings, records, position, batchQuestion).run();
    // Messages accumulate, so a count of 1 is still the one from the failed attempt and the retry
    // added none.
    EXPECT_EQ(dialogs.messages().size(), 1);
    const QStringList documents = cups.completedJobDocuments(1);
    ASSERT_EQ(documents.size(), 1) << "the job did not complete";
    EXPECT_EQ(testsupport::PdfPageCount(documents[0]), 2);
    // The job while the print system was down left nothing in the spool.
    EXPECT_TRUE(documents[0].endsWith("d00001-001"));
    // The name is copied first because replace() changes the string in place and the list is
    // const.
    EXPECT_FALSE(QFileInfo::exists(QString(documents[0]).replace("d00001", "d00002")));
}

// The orientation chosen in a print queue's properties holds for its jobs: the printable area
// turns, and the pages of a list (on A4 paper) are landscape.
TEST_F(RealPrintingTest, AQueuePrintsInTheOrientationChosenInItsProperties) {
    testsupport::CupsScheduler cups;
    if (const QString why = cups.start(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    platform::printing::SystemPrinters printers;
    FormPrt dialog(printers, surface, dialogs, temp.file("puritorupina"),
                   PositionCorrectionsPath(temp.path()));
    surface.setOutput({testsupport::CupsScheduler::kQueue, {}});
    const QSizeF portrait(surface.printableWidth(), surface.printableHeight());
    // The sides must differ, or the swapped sizes expected below would match even if nothing had
    // turned.
    ASSERT_LT(portrait.width(), portrait.height());

    dialogs.handleModal([&](QDialog&) {
        // Registered before Command2 is clicked, since that click opens the properties dialog and
        // does not return until it closes.
        dialogs.handleModal([](QDialog& setup) {
            // exec() blocks, so the choice is queued beforehand and runs once the dialog's event
            // loop starts.
            QTimer::singleShot(0, &setup, [&setup] {
                setup.findChild<QRadioButton*>("landscape")->click();
                setup.accept();
            });
            return setup.exec();
        });
        dialog.Command2->click();
        dialog.CommandPrt[0]->click();
        return 0;
    });
    ASSERT_TRUE(dialog.ShowPrinterDialog({}));
    EXPECT_NEAR(surface.printableWidth(), portrait.height(), 0.5);
    EXPECT_NEAR(surface.printableHeight(), portrait.width(), 0.5);

    checkRecords(1);
    // Uses the fixture's fake printer dialog, so the orientation can only come from the surface
    // that the real dialog has set up.
    PrintRecordList(services, settings, records, PrintSelection::CheckedRecords).run();
    const QStringList documents = cups.completedJobDocuments(1);
    ASSERT_EQ(documents.size(), 1) << "the job did not complete";
    const std::optional<QSizeF> page = testsupport::PdfPageSize(documents[0]);
    ASSERT_TRUE(page);
    EXPECT_GT(page->width(), page->height());
}

}  // namespace
