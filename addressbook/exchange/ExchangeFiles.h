#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "addressbook/window/PrintJobs.h"
#include "platform/text/TextFile.h"
#include "store/Record.h"

namespace addressbook::exchange {

// The exchange files in the work folder. The address book writes the first two for the
// companion programs it starts and the last one for the calendar; it only reads the others.
inline const QString kOutgoingRecordFile = QStringLiteral("add5.sys");
inline const QString kSortedSelectionFile = QStringLiteral("RupinaNList.sys");
inline const QString kSelectedRecordFile = QStringLiteral("pSelect.sys");
inline const QString kIncomingRecordFile = QStringLiteral("add5r.sys");
inline const QString kLookupResultFile = QStringLiteral("ynoC.sys");
inline const QString kRequesterFile = QStringLiteral("pSelectCW.sys");
inline const QString kRequestedRecordFile = QStringLiteral("pSelectCWreq.sys");

using window::PrintSelection;

// The exchange files are lasting before the writers return.

// "add5.sys": the selection, the group index, fields 0 to 21 with "," as "#$%&" (memo 1 on as
// many lines as it has, the single-line fields without line breaks), "[TextEnd]" and the two
// titles ("-" for an empty one). Memo 2 is not handed over.
QStringList OutgoingRecordLines(PrintSelection selection, int groupIndex,
                                const store::Record& record);
platform::text::TextFileWrite WriteOutgoingRecord(const QString& path, PrintSelection selection,
                                                  int groupIndex, const store::Record& record);

// "RupinaNList.sys": the checked ("■") entries of the sorted list, in list order; an empty file
// when none is checked.
QStringList SortedSelectionLines(const QStringList& sortedListEntries);
platform::text::TextFileWrite WriteSortedSelection(const QString& path,
                                                   const QStringList& sortedListEntries);

// "pSelect.sys": the history entry of the record for the calendar, then two empty lines.
QStringList SelectedRecordLines(const QString& historyEntry);
platform::text::TextFileWrite WriteSelectedRecord(const QString& path, const QString& historyEntry);

// A record handed back by a companion program.
struct IncomingRecord {
    // Fields 0 to 21 as far as the file holds them, the others empty; memo 2 is always empty.
    std::array<QString, store::Record::kFieldCount> fields;
    // A title when the file holds its line; otherwise the title on screen stays.
    std::optional<QString> title1;
    std::optional<QString> title2;

    friend bool operator==(const IncomingRecord&, const IncomingRecord&) = default;
};

// "add5r.sys": a first line that is not read, fields 0 to 21 with "#$%&" for ",", further memo-1
// lines up to "[TextEnd]", then optionally the two titles (an empty line "様", "-" no title).
// A file that ends early, or whose "[TextEnd]" comes before field 21, fills what it has.
IncomingRecord ParseIncomingRecord(const QStringList& lines);
// Nothing when the file is missing.
std::optional<IncomingRecord> ReadIncomingRecord(const QString& path);

// "ynoC.sys", the result of the postal-code lookup: the postal code and the address; a line
// the file lacks is empty.
struct LookupResult {
    QString postalCode;
    QString address;

    friend bool operator==(const LookupResult&, const LookupResult&) = default;
};
// Nothing when the file is missing.
std::optional<LookupResult> ReadLookupResult(const QString& path);

// The first line of "pSelectCW.sys" (the caption of the calendar window that asks) or of
// "pSelectCWreq.sys" (the history entry of the record asked for). Nothing when the file is
// missing; empty when it has no line.
std::optional<QString> ReadFirstLine(const QString& path);

}  // namespace addressbook::exchange
