#pragma once

#include <QString>
#include <QStringList>

#include "store/Record.h"

namespace converter {

// Rules shared by the imports of contacts from other programs (vCards, CSV files with named
// columns).

// The parts that are not empty, trimmed and joined: directly between Japanese text, with a
// space where a Latin letter or a digit meets the next part.
QString JoinAddressParts(const QStringList& parts);

// A postal code of seven digits (full-width or half-width, with or without "〒" and hyphen) in
// the record's form "123-4567"; any other code trimmed, as it is.
QString PostalCodeForm(const QString& code);

// Family and given name as Japanese address books write them: joined by an ideographic space.
QString JoinedName(const QString& family, const QString& given);

// Puts the reading of the name into `readingField` when that is a data field still empty;
// otherwise (memo 1 chosen, or the field already filled) adds "読み: " and the reading at the
// front of `memoLines`.
void PlaceReading(store::Record& record, int readingField, const QString& reading,
                  QStringList& memoLines);

// Every line break of a cell (CR LF, CR or LF) as CR LF.
QString CrLfBreaks(QString text);

// The record's fields 0 to 20 as single lines.
void MakeSingleLineFields(store::Record& record);

}  // namespace converter
