#include "converter/ExportRecordReader.h"

#include <utility>

#include "converter/ExportMarks.h"
#include "platform/system/SystemShell.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextFile.h"
#include "platform/text/TextLines.h"
#include "store/RecordFile.h"

namespace converter {
namespace {

using store::Record;

constexpr int kLinesBeforeHeader = 12;
constexpr int kEmptyLinesAfterRewrite = 10;

template <class Text>
using Fields = std::array<Text, Record::kFieldCount>;

// The record is read the same way from its decoded text and from the bytes of its file when
// they pass platform::text::KeepsCp932Bytes: lines end at CR and LF, and the marks begin with
// ASCII characters below 0x40, which such bytes never hold inside another character.
void SetUnescapingCommas(QString& field, QStringView line) {
    field.truncate(0);
    store::AppendUnescapingCommas(field, line);
}

// A field of a file's bytes without a comma marker refers to the bytes, uncopied (a change
// copies it): the fields are used before the next file is read.
void SetUnescapingCommas(QByteArray& field, QByteArrayView line) {
    if (!line.contains(store::kCommaEscape.front().toLatin1())) {
        field = QByteArray::fromRawData(line.data(), line.size());
        return;
    }
    field.clear();
    store::AppendUnescapingCommas(field, line);
}

// Memo 2 is the text after the first marker (every further marker removed), memo 1 the text
// before it; the line break on either side of the marker belongs to neither.
template <class Text>
void SplitMemo2(Fields<Text>& fields) {
    const Text& marker = ExportMarks<Text>::memo2();
    Text& memo1 = fields[Record::Memo1];
    const qsizetype at = IndexOfMark(typename ExportMarks<Text>::View(memo1), marker);
    if (at < 0) return;
    Text& memo2 = fields[Record::Memo2];
    memo2 = memo1.sliced(at + marker.size());
    memo2.replace(marker, Text());
    if (memo2.startsWith(Ascii<Text>("\r\n"))) memo2.remove(0, 2);
    memo1.truncate(at);
    if (memo1.endsWith(Ascii<Text>("\r\n"))) memo1.chop(2);
}

// Reads the record from the text of its file into empty fields. False, with the record left
// incomplete, when the file is short enough to be of the old layout (twelve lines at most).
template <class Text, class View = typename ExportMarks<Text>::View>
bool ParseExportText(View text, Fields<Text>& fields) {
    platform::text::BasicLineCursor<View> lines(text);
    View line;
    int field = 0;
    for (; field < kLinesBeforeHeader && lines.next(line); ++field)
        SetUnescapingCommas(fields[std::size_t(field)], line);
    if (field < kLinesBeforeHeader || !lines.next(line)) return false;
    // A longer file without the header is not a record file this program wrote, and is exported
    // without touching it.
    if (line != ExportMarks<Text>::header()) return true;
    for (field = 12; field <= Record::Memo1 && lines.next(line); ++field)
        SetUnescapingCommas(fields[std::size_t(field)], line);
    // A file cut off before its end marker ends the memo at the end of the file.
    Text& memo = fields[Record::Memo1];
    while (lines.next(line) && line != ExportMarks<Text>::textEnd()) {
        memo += Ascii<Text>("\r\n");
        store::AppendUnescapingCommas(memo, line);
    }
    SplitMemo2(fields);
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
    return recordOfBytes(entry);
}

std::optional<Record> ExportRecordReader::recordOfBytes(const QString& entry) {
    Record record;
    const QStringView text = text_.decode(bytes_);
    if (!ParseExportText(text, record.fields)) {
        // A file of the old layout is upgraded, and read again.
        const QString path = platform::system::JoinPath(folderPath_, entry);
        if (!RewriteRecordFile(path, platform::text::SplitLines(text.toString()), policy_))
            return std::nullopt;
        if (!folder_.read(entry, bytes_)) return std::nullopt;
        record = Record();
        ParseExportText(text_.decode(bytes_), record.fields);
    }
    ++filesRead_;
    bytesRead_ += bytes_.size();
    return record;
}

bool ExportRecordReader::appendCp932Line(const QString& entry, QByteArray& csv) {
    if (!folder_.read(entry, bytes_)) return false;
    if (platform::text::KeepsCp932Bytes(bytes_)) {
        const bool parsed = ParseExportText(QByteArrayView(bytes_), fieldBytes_);
        if (parsed) AppendDataLine(csv, fieldBytes_);
        // No field is left referring to the bytes.
        for (QByteArray& field : fieldBytes_) field.clear();
        if (parsed) {
            ++filesRead_;
            bytesRead_ += bytes_.size();
            return true;
        }
    }
    const std::optional<Record> record = recordOfBytes(entry);
    if (!record) return false;
    csv += platform::text::EncodeCp932(DataLine(*record)).bytes;
    return true;
}

}  // namespace converter
