#include "store/RecordFile.h"

#include <QFileInfo>

#include <QStringList>

#include "platform/text/CharacterForms.h"
#include "platform/text/PlainFileRead.h"
#include "platform/text/TextFile.h"
#include "platform/text/TextLines.h"

namespace store {
namespace {

constexpr int kEmptyLinesAtEnd = 8;
const QString kEmptyTitleLine = QStringLiteral("-");
const QString kCrLf = QStringLiteral("\r\n");

// The memo-2 marker also counts in full-width writing ("＜メモ２＞"). Every form of it has
// five characters, which spares converting ordinary memo lines.
bool IsMemo2Marker(QStringView line) {
    if (line.size() != kMemo2Marker.size()) return false;
    return line == kMemo2Marker || platform::text::ToHalfWidth(line) == kMemo2Marker;
}

Record ParseOldLayout(Record record) {
    // Field 11 of the old layout held the memo lines joined by ";"; fields 10 and 11 stay.
    record.fields[Record::Memo1] =
        record.fields[10] + kCrLf + QString(record.fields[11]).replace(u';', kCrLf);
    return record;
}

}  // namespace

QString SingleLineText(QStringView text) {
    QString single = text.toString();
    single.remove(kCrLf);
    single.remove(u'\r');
    return single;
}

QString TitleFromLine(const QString& line) {
    if (line.isEmpty()) return kDefaultTitle;
    if (line == kEmptyTitleLine) return QString();
    return line;
}

QString TitleLine(const QString& title) {
    const QString line = SingleLineText(title);
    return line.isEmpty() ? kEmptyTitleLine : line;
}

QString EscapeCommas(QStringView text) { return text.toString().replace(u',', kCommaEscape); }

namespace {

// The comma marker's text in UTF-16 and in bytes (ASCII in every encoding the files use).
QStringView CommaEscapeIn(QStringView) { return kCommaEscape; }
QByteArrayView CommaEscapeIn(QByteArrayView) {
    static const QByteArray bytes = kCommaEscape.toLatin1();
    return bytes;
}

template <class Text, class View>
void AppendUnescaping(Text& to, View text) {
    const View escape = CommaEscapeIn(text);
    // One pass over the text: each "#" is looked at for the whole marker.
    qsizetype copied = 0;
    qsizetype at = 0;
    while ((at = text.indexOf(escape.front(), at)) >= 0) {
        if (text.sliced(at).startsWith(escape)) {
            to += text.sliced(copied, at - copied);
            to += ',';
            copied = at + escape.size();
            at = copied;
        } else {
            ++at;
        }
    }
    to += text.sliced(copied);
}

}  // namespace

void AppendUnescapingCommas(QString& to, QStringView text) { AppendUnescaping(to, text); }

void AppendUnescapingCommas(QByteArray& to, QByteArrayView bytes) { AppendUnescaping(to, bytes); }

QString UnescapeCommas(QStringView text) {
    // Most fields hold no "#" at all and are copied as they are.
    if (!text.contains(kCommaEscape.front())) return text.toString();
    QString unescaped;
    unescaped.reserve(text.size());
    AppendUnescapingCommas(unescaped, text);
    return unescaped;
}

QStringList RecordFileLines(const Record& record) {
    QStringList lines;
    lines.reserve(36 + kEmptyLinesAtEnd);
    for (int field = 0; field < Record::kFieldCount; ++field) {
        if (field == kRecordHeaderLine) lines.append(kRecordHeader);
        if (field == Record::Memo2) lines.append(kMemo2Marker);
        const QString& text = record.fields[field];
        if (field < Record::kFirstMemoField)
            lines.append(EscapeCommas(SingleLineText(text)));
        else
            lines += EscapeCommas(text).split(kCrLf);
    }
    lines.append(kTextEndMarker);
    lines.append(TitleLine(record.title1));
    lines.append(TitleLine(record.title2));
    for (int i = 0; i < kEmptyLinesAtEnd; ++i) lines.append(QString());
    return lines;
}

RecordWrite WriteRecordFile(const QString& path, const Record& record,
                            const platform::text::WritePolicy& policy,
                            platform::text::Durability durability) {
    platform::text::TextFileWrite write =
        platform::text::WriteCp932Lines(path, RecordFileLines(record), policy, durability);
    return {write.written, write.linkRefused, std::move(write.unmappable)};
}

RecordWrite StageRecordFile(platform::text::BulkWrite& bulk, const QString& path,
                            const Record& record) {
    platform::text::Cp932Encoding encoding =
        platform::text::EncodeCp932(platform::text::JoinLinesCrLf(RecordFileLines(record)));
    const platform::text::WriteOutcome outcome = bulk.replace(path, encoding.bytes);
    return {outcome == platform::text::WriteOutcome::Written,
            outcome == platform::text::WriteOutcome::LinkRefused, std::move(encoding.unmappable)};
}

QString RefusedLinkText(const QString& path) {
    return QStringLiteral(
               "次のファイルはデータフォルダーの外を指すリンクのため、保存もコピーもしません"
               "でした。\r\n%1")
        .arg(path);
}

QString ListedEntries(const QStringList& entries) {
    // The message names at most this many entries.
    constexpr int kEntriesShown = 10;
    QString text = entries.mid(0, kEntriesShown).join(QStringLiteral("\r\n"));
    if (entries.size() > kEntriesShown)
        text += QStringLiteral("\r\nほか%1件").arg(entries.size() - kEntriesShown);
    return text;
}

QString UndecodableNamesText(const QString& operation, const QStringList& shownNames) {
    return QStringLiteral(
               "次のデータはファイル名に読み取れない文字があるため、%1できませんでした。"
               "\r\n\r\n")
               .arg(operation) +
           ListedEntries(shownNames);
}

Record ParseRecordText(QStringView text) {
    // Most records hold no "#" at all: one search of the whole text spares each line its own.
    const bool escapes = text.contains(kCommaEscape.front());
    const auto fieldText = [escapes](QStringView line) {
        return escapes ? UnescapeCommas(line) : line.toString();
    };
    platform::text::LineCursor lines(text);
    QStringView line;
    Record record;
    int field = 0;
    for (; field < kRecordHeaderLine && lines.next(line); ++field)
        record.fields[field] = fieldText(line);
    if (field < kRecordHeaderLine || !lines.next(line) || line != kRecordHeader)
        return ParseOldLayout(record);

    for (field = kRecordHeaderLine; field <= Record::Memo1 && lines.next(line); ++field)
        record.fields[field] = fieldText(line);

    QString* memo = &record.fields[Record::Memo1];
    bool ended = false;
    while (lines.next(line)) {
        if (line == kTextEndMarker) {
            ended = true;
            break;
        }
        if (IsMemo2Marker(line)) {
            // The line after a marker always starts memo 2 afresh, whatever it holds.
            memo = &record.fields[Record::Memo2];
            *memo = lines.next(line) ? fieldText(line) : QString();
            continue;
        }
        *memo += kCrLf;
        if (escapes)
            AppendUnescapingCommas(*memo, line);
        else
            *memo += line;
    }
    // A file cut off before its end marker keeps what was read and the default titles.
    if (ended && lines.next(line)) {
        record.title1 = TitleFromLine(line.toString());
        record.title2 = lines.next(line) ? TitleFromLine(line.toString()) : kDefaultTitle;
    }
    return record;
}

bool IsTooLargeForRecord(const QString& path) {
    return QFileInfo(path).size() > platform::text::kMaxWholeFileBytes;
}

Record ReadRecordFile(const QString& path) {
    // The many record files of a group are read one after another: the reader keeps its
    // converter and buffers from file to file.
    thread_local platform::text::Cp932FileReader reader;
    const std::optional<QStringView> text = reader.read(path);
    return text ? ParseRecordText(*text) : Record{};
}

}  // namespace store
