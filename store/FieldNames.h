#pragma once

#include <QString>
#include <QStringList>

namespace store {

inline constexpr int kDataFieldCount = 10;

// The address book's settings file in the work folder; lines 13 to 22 hold the names of data 1
// to data 10, each as ">" followed by the name.
inline const QString kSettingsFileName = QStringLiteral("add13.ini");
inline constexpr int kFirstDataFieldNameLine = 13;

// "データ 1" to "データ 9" and "データ10": the names of data 1 to data 10 until the user renames
// them.
QStringList DefaultDataFieldNames();

// The names of data 1 to data 10 as the address book last stored them in its settings file; the
// default name for each one the file does not name (no file, a short file, an empty name).
QStringList StoredDataFieldNames(const QString& workFolder);

// Entries of the print-item list: no item, data 1 to data 10, phone 1, phone 2.
QStringList PrintItemEntries(const QStringList& dataFieldNames);

// Entries of the sort-key list: index, postal code, address, phone, mail, data 1 to data 10.
QStringList SortFieldEntries(const QStringList& dataFieldNames);

// Entries of the condition-check field list: all fields, the fixed fields, data 1 to data 10.
QStringList ConditionFieldEntries(const QStringList& dataFieldNames);

}  // namespace store
