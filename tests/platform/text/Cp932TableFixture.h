#pragma once

#include <QByteArray>
#include <QList>

namespace testsupport {

// One line of the generated code page 932 table (tests/support/cp932/cp932-table.txt).
struct Cp932TableEntry {
    QByteArray code;     // empty for a character that only encodes
    char32_t character;  // what the code decodes to
    QByteArray encoded;  // what encoding the character gives
};

// The whole table, read once; empty when the file is missing.
const QList<Cp932TableEntry>& Cp932Table();

}  // namespace testsupport
