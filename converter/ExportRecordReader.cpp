#include "converter/ExportRecordReader.h"

#include <utility>

#include "platform/system/SystemShell.h"
#include "platform/text/TextFile.h"
#include "platform/text/TextLines.h"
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

// Reads the record from the text of its file. False, with the record left incomplete, when the
// file is short enough to be of the old layout (twelve lines at most).
bool ParseExportText(QStringView text, Record& record) {
    platform::text::LineCursor lines(text);
    QStringView line;
    int field = 0;
    for (; field < kLinesBeforeHeader && lines.next(line); ++field)
        record.fields[field] = store::UnescapeCommas(line);
    if (field < kLinesBeforeHeader || !lines.next(line)) return false;
    // A longer file without the header is not a record file this program wrote, and is exported
    // without touching it.
    if (line != store::kRecordHeader) return true;
    for (field = 12; field <= Record::Memo1 && lines.next(line); ++field)
        record.fields[field] = store::UnescapeCommas(line);
    // A file cut off before its end marker ends the memo at the end of the file.
    QString& memo = record.fields[Record::Memo1];
    while (lines.next(line) && line != store::kTextEndMarker) {
        memo += kCrLf;
        store::AppendUnescapingCommas(memo, line);
    }
    SplitMemo2(record);
    return true;
}

}  // namespace

bool RewriteRecordFile(const QString& path, const QStringList& oldLines,
                       const platform::text::WritePolicy& policy) {
    QStringList lines;
    for (int field = 0; field < kLinesBeforeHeader; ++field)
        lines.append(store::EscapeCommas(oldLines.value(field)));
    lines.append(store::kRecordHeader);
    for (int field = 12; field <= Record::Memo1; ++field) lines.append(QString());
    lines.append(store::kTextEndMarker);
    for (int i = 0; i < kEmptyLinesAfterRewrite; ++i) lines.append(QString());
    return platform::text::WriteCp932Lines(path, lines, policy).written;
}

ExportRecordReader::ExportRecordReader(const QString& folder, platform::text::WritePolicy policy)
    : folderPath_(folder), folder_(folder), policy_(std::move(policy)) {}

std::optional<Record> ExportRecordReader::read(const QString& entry) {
    if (!folder_.read(entry, bytes_)) return std::nullopt;
    Record record;
    const QStringView text = text_.decode(bytes_);
    if (!ParseExportText(text, record)) {
        // A file of the old layout is upgraded, and read again.
        const QString path = platform::system::JoinPath(folderPath_, entry);
        if (!RewriteRecordFile(path, platform::text::SplitLines(text.toString()), policy_))
            return std::nullopt;
        if (!folder_.read(entry, bytes_)) return std::nullopt;
        record = Record();
        ParseExportText(text_.decode(bytes_), record);
    }
    ++filesRead_;
    bytesRead_ += bytes_.size();
    return record;
}

}  // namespace converter
