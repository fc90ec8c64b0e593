#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

#include "store/Record.h"

namespace converter {

// The 22 column names of the converter's CSV files; column k holds record field k, the last
// one the memos.
const QStringList& ColumnNames();

// The column names, each followed by ",".
QString HeaderLine();

// The CSV line of one record, without its line end: fields 0 to 20 each followed by ",", then
// the memo column.
QString DataLine(const store::Record& record);
// Appends the data line of the record to the text.
void AppendDataLine(QString& text, const store::Record& record);

// The fields of a record as the code page 932 bytes of its file (memo 2 split off, as
// store::Record's fields).
using RecordBytes = std::array<QByteArray, store::Record::kFieldCount>;
// Appends the data line of fields whose bytes each pass platform::text::KeepsCp932Bytes: the
// bytes platform::text::EncodeCp932 gives of the line of the decoded fields.
void AppendDataLine(QByteArray& bytes, const RecordBytes& fields);

}  // namespace converter
