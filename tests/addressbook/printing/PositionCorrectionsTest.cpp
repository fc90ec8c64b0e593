/*
 * Checks that position corrections are stored by printer name in one small text file, and how a
 * correction is put into words. Each write replaces that printer's line and leaves the others
 * alone.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "addressbook/printing/PositionCorrections.h"
#include "tests/support/TempFolder.h"

using namespace addressbook::printing;
using platform::printing::PositionCorrection;

namespace {

TEST(PositionCorrectionsTest, EachPrinterKeepsItsOwnCorrection) {
    testsupport::TempFolder temp;
    const QString path = PositionCorrectionsPath(temp.path());
    EXPECT_EQ(ReadPositionCorrection(path, "Home"), PositionCorrection{});
    ASSERT_TRUE(WritePositionCorrection(path, "Home", {1.5, -0.8}));
    // The name holds a tab, which also separates the fields. It survives because the name is the
    // last field on the line.
    ASSERT_TRUE(WritePositionCorrection(path, QStringLiteral("事務所\tレーザー, 2階"), {-2, 0}));
    // The second value for Home must replace the first, not stand beside it.
    ASSERT_TRUE(WritePositionCorrection(path, "Home", {1.5, -0.75}));
    EXPECT_EQ(ReadPositionCorrection(path, "Home"), (PositionCorrection{1.5, -0.75}));
    EXPECT_EQ(ReadPositionCorrection(path, QStringLiteral("事務所\tレーザー, 2階")),
              (PositionCorrection{-2, 0}));
    EXPECT_EQ(ReadPositionCorrection(path, "Office"), PositionCorrection{});
    // No correction leaves no line.
    ASSERT_TRUE(WritePositionCorrection(path, "Home", {}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QStringLiteral("-2\t0\t事務所\tレーザー, 2階\r\n").toUtf8());
}

TEST(PositionCorrectionsTest, TextSaysWhichWayThePrintingMoves) {
    struct Case {
        PositionCorrection correction;
        const char* text;
    } cases[] = {{{0, 0}, "なし"},
                 {{1.5, -0.8}, "右へ 1.5 mm・上へ 0.8 mm"},
                 {{-0.25, 2}, "左へ 0.25 mm・下へ 2 mm"},
                 {{0, 0.001}, "なし"}};
    for (const Case& c : cases) EXPECT_EQ(CorrectionText(c.correction), QString::fromUtf8(c.text));
}

}  // namespace
