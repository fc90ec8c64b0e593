/*
 * Checks the label sheets from the file to the settings boxes. Sheets are read from the shipped
 * catalogue or the user's own file, found by a search text, and turned into the six box texts for
 * a printer's printable area. One sheet, ELM004, serves as the known example throughout.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "addressbook/printing/LabelSheets.h"
#include "tests/support/TempFolder.h"

using namespace addressbook::printing;

namespace {

// After maker, part and description come label width and height, columns and rows, left and top
// margin, and the pitch across and down, all lengths in millimetres.
const LabelSheet kElm004{QStringLiteral("Hisago"),
                         QStringLiteral("ELM004"),
                         QStringLiteral("Rectangular labels"),
                         105,
                         99,
                         2,
                         3,
                         0,
                         0,
                         105,
                         99};

TEST(LabelSheetsTest, TheShippedCatalogueListsEveryRealSheet) {
    const QList<LabelSheet> sheets = ReadLabelSheets(SheetCataloguePath(SUITE_PROGRAM_FOLDER));
    // The exact count has to be changed together with the catalogue; the sheet list test in
    // PrintJobsTest.cpp expects one more, with a user's sheet added.
    ASSERT_EQ(sheets.size(), 365);
    EXPECT_TRUE(sheets.contains(kElm004));
    // The licence travels with it.
    EXPECT_TRUE(QFile::exists(QStringLiteral(SUITE_PROGRAM_FOLDER "/labels/LICENSE")));
}

TEST(LabelSheetsTest, BoxesTakeThePrintableAreaOffThePapersCorner) {
    struct Case {
        LabelSheet sheet;
        platform::printing::PrintableOffset printable;
        // The texts run columns, rows, pitch across, pitch down, top margin, left margin, so top
        // comes before left here while the sheet and the offset give left first. For ELM007, 20.3
        // - 4.9 gives 15.4 at the top and 20.3 - 3.175 = 17.125 is written as 17.13 at the left.
        SheetBoxTexts boxes;
    } cases[] = {
        {kElm004, {0, 0}, {"2", "3", "105", "99", "0", "0"}},
        {kElm004, {4.23, 4.23}, {"2", "3", "105", "99", "-4.23", "-4.23"}},
        {{"Hisago", "ELM007", "", 83.8, 42.3, 2, 6, 20.3, 20.3, 87.6, 42.3},
         {3.175, 4.9},
         {"2", "6", "87.6", "42.3", "15.4", "17.13"}},
        // One column gives no pitch across: the label's width stands in for it.
        {{"Herma", "5078", "", 114.3, 5.5, 1, 48, 47.85, 16.5, 0, 5.5},
         {0, 0},
         {"1", "48", "114.3", "5.5", "16.5", "47.85"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet.part.toStdString());
        EXPECT_EQ(SheetBoxesFor(c.sheet, c.printable), c.boxes);
    }
}

TEST(LabelSheetsTest, SearchFindsMakerPartAndLayoutInAnyCaseOrWidth) {
    struct Case {
        const char* query;
        // Every word of the query has to match: "elm004 2x6" fails on its second word because the
        // sheet has 2 columns and 3 rows. An empty query matches.
        bool found;
    } cases[] = {{"", true},           {"elm004", true},     {"ＥＬＭ００４", true},
                 {"ヒサゴ elm", true}, {"hisago 2x3", true}, {"rectangular", true},
                 {"avery", false},     {"elm004 2x6", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(SheetMatches(kElm004, QString::fromUtf8(c.query)), c.found);
    }
}

TEST(LabelSheetsTest, UserSheetsComeBackFromTheirFileAndDamagedLinesAreLeftOut) {
    testsupport::TempFolder temp;
    const QString path = UserSheetsPath(temp.path());
    const LabelSheet own{kUserDefinedBrand,
                         QStringLiteral("事務所の宛名シール"),
                         QString(),
                         86.4,
                         42.3,
                         2,
                         6,
                         18.6,
                         21.2,
                         86.4,
                         42.3};
    ASSERT_TRUE(WriteLabelSheets(path, {own, kElm004}));
    EXPECT_EQ(ReadLabelSheets(path), (QList<LabelSheet>{own, kElm004}));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // The first line lacks most fields. The second has all eleven, but a zero where the sheet's
    // field order has the number of columns. Both are skipped and the good lines before them still
    // load.
    file.write("Broken\tline\r\nX\tY\tZ\t1\t1\t0\t1\t0\t0\t1\t1\r\n");
    file.close();
    EXPECT_EQ(ReadLabelSheets(path), (QList<LabelSheet>{own, kElm004}));
    // A missing file counts as an empty list.
    EXPECT_TRUE(ReadLabelSheets(temp.path() + "/missing.ini").isEmpty());
}

}  // namespace
