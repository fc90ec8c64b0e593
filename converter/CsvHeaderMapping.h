#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "store/Record.h"

namespace converter {

// What a named column of another program's CSV file holds.
enum class ColumnRole {
    FamilyName,
    GivenName,
    MiddleName,
    FullName,
    ReadingFamily,
    ReadingGiven,
    ReadingFull,
    Company,
    Department,
    JobTitle,
    PostalCode,
    Region,
    City,
    Street,
    ExtendedAddress,
    PoBox,
    Country,
    FormattedAddress,
    AddressKind,  // "Home", "Work", … of a numbered address
    Phone,
    Email,
    Web,
    Notes,
    Label,  // the type or label of another column's value: read with it, not kept
    Other,  // listed in memo 1 as "列名: 値"
};

struct MappedColumn {
    QString name;  // as the header row gives it
    ColumnRole role = ColumnRole::Other;
    // For the parts of an address: which address of the row ("home", "work", "1", …).
    QString address;
    // For phones: home and mobile numbers before office numbers before fax and pager.
    int rank = 0;
};

// The columns of a CSV file whose first row is the header of another program (Google Contacts,
// Outlook in English or Japanese), by their names.
struct HeaderMapping {
    QList<MappedColumn> columns;
};

// The mapping of the header row, when it is one that names the columns of a contacts file: it
// names a name column and at least one more known column. Nothing for the converter's own header
// (its name-1 column holds "氏名" or "名前") and for rows of data: those files keep the columns by
// position.
std::optional<HeaderMapping> MappingOfHeader(const QStringList& header);

// The record of a data row: name 1 from the family and given name (an ideographic space
// between them) or the full name; the reading into `readingField` (memo 1: as a line
// "読み: …"); company, department and job title as the company; the home address before the
// others and work after them as postal code ("123-4567"), line 1 (region, city, street) and
// line 2 (PO box, extended address); the first two phones; the first mail and web address; the
// notes and then every other cell that is not empty as "列名: 値" lines in memo 1.
store::Record RecordFromMappedRow(const HeaderMapping& mapping, const QStringList& cells,
                                  int readingField);

// "列の対応: " and, for each field that columns go to, their names and the field
// ("Family Name・Given Name→氏名１"), in the order of the fields; the reading's field under
// `readingFieldName`.
QString MappingSummary(const HeaderMapping& mapping, int readingField,
                       const QString& readingFieldName);

}  // namespace converter
