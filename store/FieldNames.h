#pragma once

#include <QString>
#include <QStringList>

namespace store {

inline constexpr int kDataFieldCount = 10;

// "データ 1" to "データ 9" and "データ10": the names of data 1 to data 10 until the user renames
// them.
QStringList DefaultDataFieldNames();

// Entries of the print-item list: no item, data 1 to data 10, phone 1, phone 2.
QStringList PrintItemEntries(const QStringList& dataFieldNames);

// Entries of the sort-key list: index, postal code, address, phone, mail, data 1 to data 10.
QStringList SortFieldEntries(const QStringList& dataFieldNames);

// Entries of the condition-check field list: all fields, the fixed fields, data 1 to data 10.
QStringList ConditionFieldEntries(const QStringList& dataFieldNames);

}  // namespace store
