/*
 * Holds the print menu as a fixed table and derives texts and command lines from it. The command
 * lines build on each other: PlainCommandLine gives path and folder, CompanionCommandLine adds the
 * entry's token, and LookupCommandLine adds the caption and postal code. Nothing here starts a
 * program or shows a message; the callers do that with the returned values.
 */
#include "addressbook/exchange/PrintMenuTable.h"

#include "platform/system/SystemShell.h"
#include "store/Version.h"

namespace addressbook::exchange {
namespace {

constexpr int kFirstEntryWithoutQuestion = 20;

}  // namespace

const QList<PrintMenuEntry>& PrintMenuEntries() {
    using enum PrintMenuAction;
    // Built once, on the first call, and constant afterwards, so references and pointers to
    // entries stay valid while the program runs. Box numbers must be -1 or a position in
    // kPrintBoxHeadings, and the order within a box is the order of its rows on the page.
    static const QList<PrintMenuEntry> entries{
        {0, 0, QStringLiteral("通常払込み（青・赤）"), QStringLiteral("ミルテ"), StartCompanion,
         QStringLiteral("mirute"), QStringLiteral("kapp5a")},
        {5, 1, QStringLiteral("A4紙の文頭へ宛名　印刷"), QStringLiteral("ルピナの機能"),
         StartOrPrintA4Address, QStringLiteral("fumiyo"), QStringLiteral("kapp5")},
        {11, 0, QStringLiteral("電信払込み・電信振替（青・赤）"), QStringLiteral("ミルテ"),
         StartCompanion, QStringLiteral("mirute"), QStringLiteral("kapp5d")},
        {16, 3, QStringLiteral("A4紙へ納品書　印刷"), QStringLiteral("ヌーラ"), StartCompanion,
         QStringLiteral("nura"), QStringLiteral("kapp5")},
        {17, 1, QStringLiteral("各種はがき・封筒への宛名書き"), QStringLiteral("ピッコ"),
         StartCompanion, QStringLiteral("pikko"), QStringLiteral("kapp5")},
        {18, 1, QStringLiteral("宛名ラベル・タックシール"), QStringLiteral("ルピナの機能"),
         PrintLabelSheet, QString(), QString()},
        {19, 2, QStringLiteral("A4紙へデータ　印刷"), QStringLiteral("ルピナの機能"),
         PrintDataOrList, QString(), QString()},
        {22, 4, QStringLiteral("ゆうパック・ゆうパケット【Webゆうプリ】"), QStringLiteral("ラテオ"),
         StartCompanion, QStringLiteral("rateo"), QStringLiteral("kapp5-10")},
        {23, 4, QStringLiteral("クロネコヤマト【送り状発行システムC2】"), QStringLiteral("ラテオ"),
         StartCompanion, QStringLiteral("rateo"), QStringLiteral("kapp5-20")},
        {24, 4, QStringLiteral("佐川急便【e飛伝Ⅲ】"), QStringLiteral("ラテオ"), StartCompanion,
         QStringLiteral("rateo"), QStringLiteral("kapp5-30")},
        {28, -1, QString(), QStringLiteral("オルビ"), PostalCodeLookup, QStringLiteral("orubi"),
         QString()},
    };
    return entries;
}

const PrintMenuEntry* FindPrintMenuEntry(int index) {
    for (const PrintMenuEntry& entry : PrintMenuEntries())
        if (entry.index == index) return &entry;
    return nullptr;
}

// Compares the number only and does not check that the entry exists: 19 asks, 22 and 28 do not,
// and an unused 1 would count as asking. RunPrintMenuEntry therefore looks the entry up first.
bool AsksWhichRecords(int index) { return index < kFirstEntryWithoutQuestion; }

QString WhichRecordsQuestion() {
    return QStringLiteral(
        "チェックONのデータを連続印刷しますか？\r\n\r\n"
        "[は　い]をクリックするとリストのチェックが■ONのデータをすべて印刷\r\n"
        "[いいえ]をクリックすると前画面で表示されていた1件のみを印刷");
}

CommandLine PlainCommandLine(const QString& programBaseName, const QString& programFolder) {
    return {platform::system::JoinPath(programFolder,
                                       platform::system::ProgramFileName(programBaseName)),
            {},
            programFolder};
}

CommandLine CompanionCommandLine(const PrintMenuEntry& entry, const QString& programFolder) {
    if (entry.program.isEmpty()) return {};
    CommandLine line = PlainCommandLine(entry.program, programFolder);
    // Entry 0 gets the single argument "kapp5a". Entry 28 has no token, so its list stays empty
    // and the lookup's own argument becomes the first.
    if (!entry.argument.isEmpty()) line.arguments.append(entry.argument);
    return line;
}

CommandLine LookupCommandLine(const QString& programFolder, const QString& mainCaption,
                              const QString& postalCode, bool leftButton) {
    CommandLine line = CompanionCommandLine(*FindPrintMenuEntry(28), programFolder);
    // With the left button and "100-0001" the argument is the caption followed by ">>>100-0001";
    // an empty field leaves it ending in ">>>".
    line.arguments.append(leftButton ? mainCaption + QStringLiteral(">>>") + postalCode
                                     : mainCaption);
    return line;
}

QString InstallOfferText(const QString& product) {
    return product + QStringLiteral("Ver") + QString::number(store::kMajorVersion) +
           QStringLiteral(" をインストールする必要があります。\r\nインストールしますか？");
}

// The name is written out here because the calendar has no table entry whose tooltip could supply
// it.
QString CalendarInstallOfferText() {
    return QStringLiteral("ソラメVer") + QString::number(store::kMajorVersion) +
           QStringLiteral(
               " がインストールされていません\r\n"
               "ソラメはKumohaneホームページからダウンロードしていただけます\r\n"
               "インストールしますか？");
}

}  // namespace addressbook::exchange
