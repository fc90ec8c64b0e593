/*
 * Checks the print position, the correction, text measuring and PDF output of the page surfaces.
 * The first tests draw on a RecordingPageSurface, which keeps jobs, texts and lines for
 * inspection, and compare positions with sizes from a FontTextMeasurer. The PDF tests print
 * through PrinterPageSurface into a temporary folder and examine the files. Positions are in
 * millimetres and grow downwards, font sizes are in points, and endJob closes one job so that the
 * next output begins another.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>

#include "platform/printing/PrinterPageSurface.h"
#include "platform/system/JapaneseFonts.h"
#include "tests/support/PdfWords.h"
#include "tests/support/RecordingPageSurface.h"
#include "tests/support/TempFolder.h"

using namespace platform::printing;

namespace {

const QString kFont = QStringLiteral("ＭＳ ゴシック");

// The substitutions are in place before a test body runs, so the surface and the measurer resolve
// kFont in the same way and their sizes can be compared closely.
class PageSurfaceTest : public ::testing::Test {
  protected:
    PageSurfaceTest() { platform::system::InstallJapaneseFontSubstitutions(); }
    FontTextMeasurer measurer;
    testsupport::TempFolder temp;
};

TEST_F(PageSurfaceTest, PrintPositionFollowsTextLinesRulesAndPages) {
    testsupport::RecordingPageSurface surface;
    surface.setFontName(kFont);
    surface.setFontSize(12);
    surface.setPosition(10, 20);
    // Text that stays on the line moves x by its measured width and leaves y alone; text that ends
    // the line sets x to 0 and adds one line height to y.
    surface.printText(QStringLiteral("宛名"), LineEnd::StayOnLine);
    EXPECT_NEAR(surface.x(), 10 + measurer.measure(QStringLiteral("宛名"), kFont, 12).width, 1e-9);
    EXPECT_EQ(surface.y(), 20);
    surface.printText(QStringLiteral("様"), LineEnd::EndLine);
    EXPECT_EQ(surface.x(), 0);
    EXPECT_NEAR(surface.y(), 20 + measurer.lineHeight(kFont, 12), 1e-9);
    surface.printEmptyLine();
    EXPECT_NEAR(surface.y(), 20 + 2 * measurer.lineHeight(kFont, 12), 1e-9);
    surface.setLineStyle(LineStyle::Dotted);
    // A rule leaves the print position at its end point, here (195, 50), whatever the position was
    // before.
    surface.drawRule(15, 50, 195, 50);
    EXPECT_EQ(surface.x(), 195);
    EXPECT_EQ(surface.y(), 50);
    surface.newPage();
    EXPECT_EQ(surface.x(), 0);
    EXPECT_EQ(surface.y(), 0);
    surface.drawBox(15, 10, 100, 40);
    surface.endJob();
    // A job without output prints nothing.
    surface.newPage();
    // Neither a page break nor an empty text counts as output, so this second job must not appear
    // in jobs().
    surface.printText(QString(), LineEnd::EndLine);
    surface.endJob();

    ASSERT_EQ(surface.jobs().size(), 1);
    EXPECT_EQ(surface.jobs()[0].pages, 2);
    ASSERT_EQ(surface.lines().size(), 2);
    EXPECT_EQ(surface.lines()[0].style, LineStyle::Dotted);
    // Page numbers of recorded lines start at 0: the box drawn after newPage is on page 1, while
    // the job counts 2 pages.
    EXPECT_EQ(surface.lines()[1].page, 1);
    EXPECT_TRUE(surface.lines()[1].box);
}

TEST_F(PageSurfaceTest, CorrectionMovesWhatIsDrawnButNotThePrintPosition) {
    testsupport::RecordingPageSurface surface;
    surface.setFontName(kFont);
    // The correction is added to what is drawn: text at (10, 20) is recorded at 10 + 1.5 = 11.5
    // and 20 - 0.8 = 19.2, while x() and y() go on in uncorrected values.
    surface.setCorrection({1.5, -0.8});
    surface.setPosition(10, 20);
    surface.printText(QStringLiteral("宛名"), LineEnd::StayOnLine);
    // No font size was set, so this also pins the default of 10 points.
    EXPECT_NEAR(surface.x(), 10 + measurer.measure(QStringLiteral("宛名"), kFont, 10).width, 1e-9);
    EXPECT_EQ(surface.y(), 20);
    // The last two numbers are the opposite corner, not a width and height. The position ends at
    // (3, 4), and the recorded box has x1 = 1 + 1.5 = 2.5 and y2 = 4 - 0.8 = 3.2.
    surface.drawBox(1, 2, 3, 4);
    EXPECT_EQ(surface.x(), 3);
    EXPECT_EQ(surface.y(), 4);
    surface.drawRule(5, 6, 7, 6);
    ASSERT_EQ(surface.texts().size(), 1);
    EXPECT_NEAR(surface.texts()[0].x, 11.5, 1e-9);
    EXPECT_NEAR(surface.texts()[0].y, 19.2, 1e-9);
    ASSERT_EQ(surface.lines().size(), 2);
    EXPECT_NEAR(surface.lines()[0].x1, 2.5, 1e-9);
    EXPECT_NEAR(surface.lines()[0].y2, 3.2, 1e-9);
    EXPECT_NEAR(surface.lines()[1].x2, 8.5, 1e-9);
    EXPECT_NEAR(surface.lines()[1].y1, 5.2, 1e-9);
}

TEST_F(PageSurfaceTest, MeasuringTakesTheWidestLineAndAllLines) {
    const TextSize one = measurer.measure(QStringLiteral("あいう"), kFont, 10);
    // CR LF counts as one line break and adds no width: the result is as wide as the
    // three-character line and two lines high.
    const TextSize two = measurer.measure(QStringLiteral("あ\r\nあいう"), kFont, 10);
    EXPECT_NEAR(two.width, one.width, 1e-9);
    EXPECT_NEAR(two.height, 2 * one.height, 1e-9);
    // The fixed-pitch Japanese font: a full-width character is one em, 10 points = 3.53 mm.
    EXPECT_NEAR(one.width, 3 * 10 * 25.4 / 72, 0.05);
    EXPECT_NEAR(measurer.measure(QStringLiteral("あいう"), kFont, 20).width, 2 * one.width, 0.1);
}

TEST_F(PageSurfaceTest, PdfTextLandsAtItsMillimetresFromThePrintableCorner) {
    const QString path = temp.path() + "/page.pdf";
    // The surface counts from the corner of the printable area, while the words read back are
    // measured from the edge of the paper. This printer, set to the same format and paper,
    // supplies the difference.
    QPrinter reference(QPrinter::HighResolution);
    reference.setOutputFormat(QPrinter::PdfFormat);
    reference.setPageSize(QPageSize(QPageSize::A4));
    const QPointF corner = reference.pageRect(QPrinter::Millimeter).topLeft();
    {
        PrinterPageSurface surface;
        surface.setOutput({{}, path});
        surface.usePaperA4();
        EXPECT_NEAR(surface.printableWidth(), reference.pageRect(QPrinter::Millimeter).width(),
                    0.01);
        surface.setFontName(kFont);
        surface.setFontSize(24);
        surface.setPosition(30, 40);
        surface.printText(QStringLiteral("住所"), LineEnd::EndLine);
        // Ending the line put x back to 0; y has already moved down by one line height.
        surface.setX(30);
        surface.printText(QStringLiteral("氏名"), LineEnd::EndLine);
        surface.endJob();
        // Later jobs of the same output get files of their own; a job without output none.
        surface.printText(QStringLiteral("二通目"), LineEnd::EndLine);
        surface.endJob();
        surface.endJob();
    }
    const auto words = testsupport::ReadPdfWords(path);
    // The skip leaves the test here, so the checks of the numbered files below do not run either.
    if (!words) GTEST_SKIP() << "pdftotext is not installed (Debian package poppler-utils)";
    ASSERT_EQ(words->size(), 2);
    // 24 points are 24 * 25.4 / 72 = 8.47 mm, so two full-width characters span about 16.93 mm.
    const double size = 24 * 25.4 / 72;
    EXPECT_EQ((*words)[0].text, QStringLiteral("住所"));
    EXPECT_NEAR((*words)[0].left, corner.x() + 30, 0.5);
    EXPECT_NEAR((*words)[0].top, corner.y() + 40, 0.5);
    EXPECT_NEAR((*words)[0].right - (*words)[0].left, 2 * size, 0.5);
    EXPECT_NEAR((*words)[1].top, corner.y() + 40 + measurer.lineHeight(kFont, 24), 0.5);
    EXPECT_EQ(testsupport::PdfPageCount(temp.path() + "/page-2.pdf"), 1);
    EXPECT_FALSE(QFile::exists(temp.path() + "/page-3.pdf"));
}

// A series of jobs into one chosen PDF never replaces a file the user has: the numbered names
// already taken are passed over.
TEST_F(PageSurfaceTest, NumberedPdfsOfASeriesPassOverFilesThatExist) {
    const QString path = temp.path() + "/ow.pdf";
    temp.write("ow-2.pdf", "mine");
    {
        PrinterPageSurface surface;
        surface.setOutput({{}, path});
        surface.setFontName(kFont);
        // The first job takes ow.pdf, the second finds ow-2.pdf taken and becomes ow-3.pdf, and
        // the third becomes ow-4.pdf.
        for (int job = 0; job < 3; ++job) {
            surface.printText(QStringLiteral("宛名"), LineEnd::EndLine);
            surface.endJob();
        }
    }
    // The content is compared because a replaced file would still exist under its name.
    EXPECT_EQ(temp.read("ow-2.pdf"), "mine");
    for (const char* written : {"/ow.pdf", "/ow-3.pdf", "/ow-4.pdf"})
        EXPECT_EQ(testsupport::PdfPageCount(temp.path() + written), 1) << written;
    EXPECT_FALSE(QFile::exists(temp.path() + "/ow-5.pdf"));
}

}  // namespace
