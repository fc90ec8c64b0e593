/*
 * Turns records and list entries into the line-based files shared with companion programs, and
 * reads such files back. For each outgoing file one function builds the lines and a writer passes
 * them to WriteExchangeFile, so the content can be had without touching the disk. Reading goes the
 * other way, from file to lines to values. Commas in record fields are escaped on the way out and
 * restored on the way in.
 */
#include "addressbook/exchange/ExchangeFiles.h"

#include <QFileInfo>

#include "platform/text/PlainFileRead.h"
#include "platform/text/TextEncoding.h"
#include "platform/text/TextLines.h"
#include "store/RecordFile.h"
#include "store/RecordName.h"

namespace addressbook::exchange {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// An exchange file in the work folder, lasting before the companion that reads it starts.
platform::text::TextFileWrite WriteExchangeFile(const QString& path, const QStringList& lines) {
    return platform::text::WriteCp932Lines(
        path, lines, platform::text::WritePolicy::InsideFolder(QFileInfo(path).absolutePath()),
        platform::text::Durability::Synced);
}

}  // namespace

QStringList OutgoingRecordLines(PrintSelection selection, int groupIndex,
                                const store::Record& record) {
    QStringList lines{window::PrintSelectionText(selection), QString::number(groupIndex)};
    for (int field = 0; field < store::Record::kFirstMemoField; ++field)
        lines.append(store::EscapeCommas(store::SingleLineText(record.fields[field])));
    // split() gives one empty string for an empty memo, so at least one memo line stands before
    // the marker in any case.
    lines += store::EscapeCommas(record.fields[store::Record::Memo1]).split(kCrLf);
    lines.append(store::kTextEndMarker);
    lines.append(store::TitleLine(record.title1));
    lines.append(store::TitleLine(record.title2));
    return lines;
}

platform::text::TextFileWrite WriteOutgoingRecord(const QString& path, PrintSelection selection,
                                                  int groupIndex, const store::Record& record) {
    return WriteExchangeFile(path, OutgoingRecordLines(selection, groupIndex, record));
}

QStringList SortedSelectionLines(const QStringList& sortedListEntries) {
    QStringList lines;
    for (const QString& entry : sortedListEntries)
        if (store::IsCheckedFileName(entry)) lines.append(entry);
    return lines;
}

platform::text::TextFileWrite WriteSortedSelection(const QString& path,
                                                   const QStringList& sortedListEntries) {
    return WriteExchangeFile(path, SortedSelectionLines(sortedListEntries));
}

QStringList SelectedRecordLines(const QString& historyEntry) {
    return {store::SingleLineText(historyEntry), QString(), QString()};
}

platform::text::TextFileWrite WriteSelectedRecord(const QString& path,
                                                  const QString& historyEntry) {
    return WriteExchangeFile(path, SelectedRecordLines(historyEntry));
}

IncomingRecord ParseIncomingRecord(const QStringList& lines) {
    IncomingRecord record;
    const qsizetype count = lines.size();
    qsizetype next = 1;  // the first line is not read
    bool ended = false;
    for (int field = 0; field <= store::Record::Memo1 && next < count && !ended; ++field) {
        const QString& line = lines[next++];
        // The marker is compared before unescaping and is already consumed by `next++`, so `next`
        // then stands on the first title.
        ended = line == store::kTextEndMarker;
        if (!ended) record.fields[field] = store::UnescapeCommas(line);
    }
    QString& memo = record.fields[store::Record::Memo1];
    while (!ended && next < count) {
        const QString& line = lines[next++];
        ended = line == store::kTextEndMarker;
        if (!ended) memo += kCrLf + store::UnescapeCommas(line);
    }
    // Without a marker the lines ran out, and the titles stay unset rather than empty, which
    // leaves those on screen alone.
    if (!ended) return record;
    if (next < count) record.title1 = store::TitleFromLine(lines[next++]);
    if (next < count) record.title2 = store::TitleFromLine(lines[next]);
    return record;
}

std::optional<IncomingRecord> ReadIncomingRecord(const QString& path) {
    const std::optional<QByteArray> bytes = platform::text::ReadFileWithSystemCalls(path);
    if (!bytes) return std::nullopt;
    // A companion on another system may write the record in UTF-8.
    return ParseIncomingRecord(
        platform::text::SplitLines(platform::text::DecodeCp932OrUtf8(*bytes).text));
}

std::optional<LookupResult> ReadLookupResult(const QString& path) {
    const std::optional<QStringList> lines = platform::text::ReadCp932Lines(path);
    if (!lines) return std::nullopt;
    // value() gives an empty string for an index past the end, so a short file needs no check of
    // its own.
    return LookupResult{lines->value(0), lines->value(1)};
}

std::optional<QString> ReadFirstLine(const QString& path) {
    const std::optional<QStringList> lines = platform::text::ReadCp932Lines(path);
    if (!lines) return std::nullopt;
    return lines->value(0);
}

}  // namespace addressbook::exchange
