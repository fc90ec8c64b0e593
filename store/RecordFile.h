#pragma once

#include <QString>
#include <QStringList>

#include "platform/text/Cp932.h"
#include "platform/text/TextFile.h"
#include "store/Record.h"

namespace store {

inline const QString kRecordHeader = QStringLiteral("KumohaneAdd_Data File Ver4.0");
inline const QString kMemo2Marker = QStringLiteral("<ﾒﾓ2>");
inline const QString kTextEndMarker = QStringLiteral("[TextEnd]");
inline const QString kCommaEscape = QStringLiteral("#$%&");
// Zero-based line of the version header; the fields before it are 0 to 11, those after it 12 on.
inline constexpr int kRecordHeaderLine = 12;

struct [[nodiscard]] RecordWrite {
    bool written = false;
    // Nothing was written: the path is a link to a file outside the data root.
    bool linkRefused = false;
    // Characters stored as "?" because code page 932 cannot hold them.
    QList<platform::text::UnmappableCharacter> unmappable;
};

// Creates or replaces the record file at `path`, whole and atomically; a link there is written
// through only as `policy` allows.
RecordWrite WriteRecordFile(
    const QString& path, const Record& record, const platform::text::WritePolicy& policy,
    platform::text::Durability durability = platform::text::Durability::Ordered);

// WriteRecordFile as part of bulk work: the record takes its place when `bulk` commits.
RecordWrite StageRecordFile(platform::text::BulkWrite& bulk, const QString& path,
                            const Record& record);

// The message for a write refused because `path` is a link to a file outside the data folder.
QString RefusedLinkText(const QString& path);

// The first ten entries, one a line, and how many more there were.
QString ListedEntries(const QStringList& entries);

// The warning that names the records an operation ("コピー", say) left out because their file
// names do not decode (platform::system::UndecodableFileNames): the first ten and how many more.
QString UndecodableNamesText(const QString& operation, const QStringList& shownNames);

// A file larger than any record (platform::text::kMaxWholeFileBytes): it is not read as one.
bool IsTooLargeForRecord(const QString& path);

// Reads a record file in the current or the old layout. A missing file gives an empty record
// with the default titles.
Record ReadRecordFile(const QString& path);

// Reads a record from the decoded text of a record file.
Record ParseRecordText(QStringView text);

// The lines WriteRecordFile writes for the record.
QStringList RecordFileLines(const Record& record);

// Removes every CR LF pair and then every remaining CR: the single-line form of fields 0 to 20.
QString SingleLineText(QStringView text);

// A title as its line in a record or exchange file: "-" when it is empty. Line breaks are
// removed, as a title with one would push the lines after it out of place.
QString TitleLine(const QString& title);

// A title read from its line: an empty line is "様", a line "-" is no title.
QString TitleFromLine(const QString& line);

// "," in a field is stored as "#$%&".
QString EscapeCommas(QStringView text);
QString UnescapeCommas(QStringView text);
// Appends the text with every "#$%&" given back as ",".
void AppendUnescapingCommas(QString& to, QStringView text);
// The same for the bytes of a record file in code page 932, in which no byte of the marker is
// ever part of another character.
void AppendUnescapingCommas(QByteArray& to, QByteArrayView bytes);

}  // namespace store
