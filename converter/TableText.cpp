#include "converter/TableText.h"

#include <utility>

namespace converter {
namespace {

bool EndsCell(QStringView text, qsizetype at, QStringView separators) {
    if (at >= text.size()) return true;
    const QChar c = text[at];
    return separators.contains(c) || c == u'\r' || c == u'\n';
}

// The position just after the closing quote of a quoted cell that opens at `open`, or -1 when
// the cell is not a well-formed quoted cell.
qsizetype QuotedCellEnd(QStringView text, qsizetype open, QStringView separators) {
    for (qsizetype at = open + 1; at < text.size(); ++at) {
        if (text[at] != u'"') continue;
        if (at + 1 < text.size() && text[at + 1] == u'"') {
            ++at;
            continue;
        }
        return EndsCell(text, at + 1, separators) ? at + 1 : -1;
    }
    return -1;
}

}  // namespace

TableText SplitTableText(QStringView text, QStringView separators) {
    TableText table;
    QStringList cells;
    QString cell;
    bool rowOpen = false;
    qsizetype at = 0;
    while (at < text.size()) {
        const QChar c = text[at];
        if (c == u'"' && cell.isEmpty()) {
            const qsizetype end = QuotedCellEnd(text, at, separators);
            if (end > 0) {
                cell = text.mid(at + 1, end - at - 2).toString();
                cell.replace(QStringLiteral("\"\""), QStringLiteral("\""));
                rowOpen = true;
                at = end;
                continue;
            }
        }
        if (separators.contains(c)) {
            cells.append(std::exchange(cell, QString()));
            rowOpen = true;
            ++at;
        } else if (c == u'\r' || c == u'\n') {
            cells.append(std::exchange(cell, QString()));
            table.rows.append(std::exchange(cells, QStringList()));
            ++table.endedRows;
            rowOpen = false;
            at += (c == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') ? 2 : 1;
        } else {
            cell += c;
            rowOpen = true;
            ++at;
        }
    }
    if (rowOpen) {
        cells.append(cell);
        table.rows.append(cells);
    }
    return table;
}

}  // namespace converter
