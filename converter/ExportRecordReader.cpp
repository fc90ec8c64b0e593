#include "converter/ExportRecordReader.h"

#include "platform/text/TextFile.h"
#include "store/RecordFile.h"

namespace converter {
namespace {

using store::Record;

constexpr int kLinesBeforeHeader = 12;
constexpr int kEmptyLinesAfterRewrite = 10;
const QString kCrLf = QStringLiteral("\r\n");

// Memo 2 is the text after the first marker (every further marker removed), memo 1 the text
// before it; the line break on either side of the marker belongs to neither.
void SplitMemo2(Record& record) {
    QString& memo1 = record.fields[Record::Memo1];
    const qsizetype marker = memo1.indexOf(store::kMemo2Marker);
    if (marker < 0) return;
    QString memo2 = memo1.mid(marker + store::kMemo2Marker.size());
    memo2.remove(store::kMemo2Marker);
    if (memo2.startsWith(kCrLf)) memo2.remove(0, 2);
    memo1.truncate(marker);
    if (memo1.endsWith(kCrLf)) memo1.chop(2);
    record.fields[Record::Memo2] = memo2;
}

Record ParseExportLines(const QStringList& lines) {
    Record record;
    const qsizetype count = lines.size();
    for (int field = 0; field < kLinesBeforeHeader && field < count; ++field)
        record.fields[field] = store::UnescapeCommas(lines[field]);
    if (count <= kLinesBeforeHeader || lines[kLinesBeforeHeader] != store::kRecordHeader)
        return record;
    qsizetype next = kLinesBeforeHeader + 1;
    for (int field = 12; field <= Record::Memo1 && next < count; ++field)
        record.fields[field] = store::UnescapeCommas(lines[next++]);
    // A file cut off before its end marker ends the memo at the end of the file.
    for (; next < count && lines[next] != store::kTextEndMarker; ++next)
        record.fields[Record::Memo1] += kCrLf + store::UnescapeCommas(lines[next]);
    SplitMemo2(record);
    return record;
}

}  // namespace

bool RewriteRecordFile(const QString& path, const QStringList& oldLines) {
    QStringList lines;
    for (int field = 0; field < kLinesBeforeHeader; ++field)
        lines.append(store::EscapeCommas(oldLines.value(field)));
    lines.append(store::kRecordHeader);
    for (int field = 12; field <= Record::Memo1; ++field) lines.append(QString());
    lines.append(store::kTextEndMarker);
    for (int i = 0; i < kEmptyLinesAfterRewrite; ++i) lines.append(QString());
    return platform::text::WriteCp932Lines(path, lines).written;
}

std::optional<Record> ReadRecordForExport(const QString& path) {
    std::optional<QStringList> lines = platform::text::ReadCp932Lines(path);
    if (!lines) return std::nullopt;
    const bool currentLayout =
        lines->size() > kLinesBeforeHeader && (*lines)[kLinesBeforeHeader] == store::kRecordHeader;
    // Only a file short enough to be of the old layout is upgraded; a longer file without the
    // header is not a record file this program wrote, and is exported without touching it.
    if (!currentLayout && lines->size() <= kLinesBeforeHeader) {
        if (!RewriteRecordFile(path, *lines)) return std::nullopt;
        lines = platform::text::ReadCp932Lines(path);
        if (!lines) return std::nullopt;
    }
    return ParseExportLines(*lines);
}

}  // namespace converter
