/*
 * Loads the code page 932 table from CP932_TABLE_PATH, passing over blank lines, lines that start
 * with # and lines with fewer than two fields.
 */
#include "tests/platform/text/Cp932TableFixture.h"

#include <QFile>

namespace testsupport {
namespace {

QList<Cp932TableEntry> ReadTable() {
    QFile file(QStringLiteral(CP932_TABLE_PATH));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<Cp932TableEntry> entries;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 2) continue;
        Cp932TableEntry entry;
        entry.code = fields[0] == "-" ? QByteArray() : QByteArray::fromHex(fields[0]);
        entry.character = fields[1].toUInt(nullptr, 16);
        // A third field is needed only where encoding gives other bytes than the code; a line
        // "8140 3000" encodes back to 8140.
        entry.encoded = fields.size() > 2 ? QByteArray::fromHex(fields[2]) : entry.code;
        entries.append(entry);
    }
    return entries;
}

}  // namespace

const QList<Cp932TableEntry>& Cp932Table() {
    static const QList<Cp932TableEntry> table = ReadTable();
    return table;
}

}  // namespace testsupport
