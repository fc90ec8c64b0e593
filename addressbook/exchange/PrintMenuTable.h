#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace addressbook::exchange {

// The captions of the companion windows the address book sends key messages to.
inline const QString kDeliveryNoteCaption = QStringLiteral("ヌーラ[Kumohaneアプリ]");
inline const QString kCalendarCaption = QStringLiteral("ソラメ[Kumohaneアプリ]");

// The base names of the calendar program and of the program behind a calendar window that
// asks for an address (ProgramFileName gives their file names).
inline const QString kCalendarProgram = QStringLiteral("sorame");
inline const QString kAskingCalendarProgram = QStringLiteral("dudozeza");

// The headings of the five boxes of the print page, `LabelN(0)` to `LabelN(4)`.
inline const QStringList kPrintBoxHeadings{
    QStringLiteral("●郵便振替用紙　印刷"), QStringLiteral("●宛名書き　印刷"),
    QStringLiteral("●データ（一覧）　印刷"), QStringLiteral("●納品書　印刷"),
    QStringLiteral("●送り状　印刷")};

// What an entry of the print page does.
enum class PrintMenuAction {
    StartCompanion,         // start `program` with `argument`
    StartOrPrintA4Address,  // start `program`; without it, print the A4 address heading instead
    PrintLabelSheet,
    PrintDataOrList,   // the data sheet of the shown record, or the list of the selection
    PostalCodeLookup,  // start `program` with the caption and perhaps the postal code
};

// One entry of the print page (entry 28 is the lookup button beside the postal-code field).
struct PrintMenuEntry {
    int index = 0;
    int box = -1;     // index of its heading in kPrintBoxHeadings; -1 when it is in no box
    QString caption;  // `LabelNApp(index)`; empty for entry 28
    QString tooltip;  // `CommandNApp(index)`: the product that serves the entry
    PrintMenuAction action = PrintMenuAction::StartCompanion;
    QString program;   // base name of the companion program; empty when printing inside
    QString argument;  // its command-line token
};

// The entries in index order.
const QList<PrintMenuEntry>& PrintMenuEntries();
// The entry of an index; nullptr when there is none.
const PrintMenuEntry* FindPrintMenuEntry(int index);

// Entries below 20 first ask whether the checked records or the shown one are meant.
bool AsksWhichRecords(int index);

// The question they ask.
QString WhichRecordsQuestion();

// A program start: the program's path, its arguments as they are passed (no shell) and the
// folder it starts in.
struct CommandLine {
    QString program;
    QStringList arguments;
    QString workingFolder;

    friend bool operator==(const CommandLine&, const CommandLine&) = default;
};

// How a companion program starts: from the program folder, its file name there, with its
// token. Nothing to start for an entry that prints inside the program.
CommandLine CompanionCommandLine(const PrintMenuEntry& entry, const QString& programFolder);

// The postal-code lookup of entry 28: the address book's caption, and with the left mouse
// button ">>>" and the postal code as well, as one argument.
CommandLine LookupCommandLine(const QString& programFolder, const QString& mainCaption,
                              const QString& postalCode, bool leftButton);

// A program the calendar hand-off starts from the program folder without an argument.
CommandLine PlainCommandLine(const QString& programBaseName, const QString& programFolder);

// The offer to install a missing companion: its product name (the entry's tooltip), "Ver" and
// the major version, and the question.
QString InstallOfferText(const QString& product);

// The calendar's install offer, and its title.
QString CalendarInstallOfferText();
inline const QString kCalendarInstallOfferTitle = QStringLiteral("[Kumohaneアプリ]");

}  // namespace addressbook::exchange
