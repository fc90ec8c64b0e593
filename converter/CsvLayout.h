#pragma once

#include <QString>
#include <QStringList>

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

}  // namespace converter
