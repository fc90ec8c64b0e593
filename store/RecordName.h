#pragma once

#include <QString>
#include <QStringList>

namespace store {

inline const QString kCheckedMark = QStringLiteral("■");
inline const QString kUncheckedMark = QStringLiteral("□");

// A name with any of the eleven characters a file name cannot hold (the double quote and
// \ / : , ; * ? < > |) in its full-width form, every "\" as "￥"; other names as they are.
// Record names and group names follow this rule.
QString FullWidthIfNotFileNameSafe(QStringView name);

// Name 1 made fit to be part of a file name; empty when nothing is left of it.
QString CleanRecordName(QStringView name);

// "■  " or "□  ", the cleaned name and, when number > 0, the number right-aligned in four
// characters.
QString RecordFileName(bool checked, QStringView name1, int number = 0);

// A record file name is checked when it begins with "■".
bool IsCheckedFileName(QStringView fileName);

// The name part of a record file name: everything from its fourth character.
QString RecordNameOfFile(QStringView fileName);

// The number a record file name ends in: the decimal digits of its last four characters,
// spaces ignored; 0 when they hold no number.
int RecordNameNumber(QStringView fileName);

// True when the record file `fileName` is registered under the cleaned name 1 `cleanedName`:
// its name part begins with that name (so "山田" matches "山田", "山田   1" and "山田太郎").
bool MatchesRecordName(QStringView fileName, QStringView cleanedName);

// The checked record file name for name 1 with `number` (none when 0) or, when a file of the
// folder has that name already, the next number that no file has.
QString NextFreeRecordName(const QString& folder, QStringView name1, int number);

}  // namespace store
