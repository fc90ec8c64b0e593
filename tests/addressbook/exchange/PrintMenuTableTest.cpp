/*
 * Checks the values the print menu table hands out, without opening a window or starting a
 * program: the entry found for an index, the command line built from an entry and a program
 * folder, and the texts that offer an installation. The expected command lines are built from
 * kFolder and InFolder, so they follow the file names ProgramFileName gives. The tests share no
 * changing state and can run in any order.
 */
#include <gtest/gtest.h>

#include "addressbook/exchange/PrintMenuTable.h"
#include "platform/system/SystemShell.h"

using namespace addressbook::exchange;
using platform::system::ProgramFileName;

namespace {

const QString kFolder = QStringLiteral("/opt/kumohane");

QString InFolder(const char* baseName) {
    return kFolder + u'/' + ProgramFileName(QString::fromUtf8(baseName));
}

TEST(PrintMenuTable, EntriesStartTheirCompanionFromTheProgramFolderWithTheirToken) {
    // Entries 18 and 19 expect an empty CommandLine because they have no companion to start.
    const struct {
        int index;
        CommandLine expected;
    } rows[] = {
        {0, {InFolder("mirute"), {"kapp5a"}, kFolder}},
        {5, {InFolder("fumiyo"), {"kapp5"}, kFolder}},
        {11, {InFolder("mirute"), {"kapp5d"}, kFolder}},
        {16, {InFolder("nura"), {"kapp5"}, kFolder}},
        {17, {InFolder("pikko"), {"kapp5"}, kFolder}},
        {18, {}},
        {19, {}},
        {22, {InFolder("rateo"), {"kapp5-10"}, kFolder}},
        {23, {InFolder("rateo"), {"kapp5-20"}, kFolder}},
        {24, {InFolder("rateo"), {"kapp5-30"}, kFolder}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        const PrintMenuEntry* entry = FindPrintMenuEntry(row.index);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(CompanionCommandLine(*entry, kFolder), row.expected);
        EXPECT_EQ(AsksWhichRecords(row.index), row.index < 20);
    }
    // Indices have gaps: 1 lies between entries 0 and 5 and finds nothing.
    EXPECT_EQ(FindPrintMenuEntry(1), nullptr);
    EXPECT_EQ(PrintMenuEntries().size(), 11);
    EXPECT_EQ(kPrintBoxHeadings.value(FindPrintMenuEntry(19)->box),
              QStringLiteral("●データ（一覧）　印刷"));
    EXPECT_FALSE(AsksWhichRecords(28));
}

TEST(PrintMenuTable, LookupTakesTheCaptionAndWithTheLeftButtonThePostalCodeAsOneArgument) {
    const QString caption = QStringLiteral("ルピナ[Kumohaneアプリ]");
    // The last argument is true for the left button. Caption and postal code are then joined by
    // ">>>" into one argument, so the space in "100 0001" does not split it.
    EXPECT_EQ(LookupCommandLine(kFolder, caption, "100 0001", true),
              (CommandLine{InFolder("orubi"), {caption + ">>>100 0001"}, kFolder}));
    EXPECT_EQ(LookupCommandLine(kFolder, caption, "100 0001", false),
              (CommandLine{InFolder("orubi"), {caption}, kFolder}));
    EXPECT_EQ(PlainCommandLine(kCalendarProgram, kFolder),
              (CommandLine{InFolder("sorame"), {}, kFolder}));
}

TEST(PrintMenuTable, InstallOffersNameTheProductAndVersion) {
    EXPECT_EQ(
        InstallOfferText(FindPrintMenuEntry(0)->tooltip),
        QStringLiteral("ミルテVer27 をインストールする必要があります。\r\nインストールしますか？"));
    EXPECT_EQ(CalendarInstallOfferText(),
              QStringLiteral("ソラメVer27 がインストールされていません\r\n"
                             "ソラメはKumohaneホームページからダウンロードしていただけます\r\n"
                             "インストールしますか？"));
}

}  // namespace
