#include "converter/TableText.h"

#include <utility>

namespace converter {
namespace {

// Text already read is dropped from the buffer once it is this long and more than half of it.
constexpr qsizetype kKeptReadText = 1 << 16;

bool IsLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

}  // namespace

TableRowReader::TableRowReader(Source source, QStringView separators, qsizetype rowLimit)
    : source_(std::move(source)), separators_(separators.toString()), rowLimit_(rowLimit) {}

bool TableRowReader::fill(qsizetype at) {
    while (at >= buffer_.size() && !ended_) {
        if (!source_(buffer_)) ended_ = true;
    }
    return at < buffer_.size();
}

bool TableRowReader::endsCell(qsizetype at) {
    if (!has(at)) return true;
    const QChar c = buffer_[at];
    return separators_.contains(c) || IsLineEnd(c);
}

// The position just after the closing quote of a quoted cell that opens at `open`, or -1 when
// no well-formed quoted cell closes there by `limit`. The search stops at the first quote that
// is not doubled, so that every character is looked at by one search at most.
qsizetype TableRowReader::quotedCellEnd(qsizetype open, qsizetype limit) {
    for (qsizetype at = open + 1; at <= limit && has(at); ++at) {
        if (buffer_[at] != u'"') continue;
        if (has(at + 1) && buffer_[at + 1] == u'"') {
            ++at;
            continue;
        }
        return endsCell(at + 1) ? at + 1 : -1;
    }
    return -1;
}

void TableRowReader::skipRow() {
    while (has(at_) && !IsLineEnd(buffer_[at_])) {
        if (++at_ > kKeptReadText) {
            buffer_.remove(0, at_);
            at_ = 0;
        }
    }
}

std::optional<TableRow> TableRowReader::next() {
    if (at_ > kKeptReadText && at_ * 2 > buffer_.size()) {
        buffer_.remove(0, at_);
        at_ = 0;
    }
    if (!has(at_)) return std::nullopt;
    TableRow row;
    QString cell;
    const qsizetype limit = at_ + rowLimit_;
    while (has(at_)) {
        if (at_ >= limit) {
            skipRow();
            row.cells.clear();
            row.tooLong = true;
            cell.clear();
        }
        if (!has(at_)) break;
        const QChar c = buffer_[at_];
        if (c == u'"' && cell.isEmpty()) {
            const qsizetype end = quotedCellEnd(at_, limit);
            if (end > 0) {
                cell = buffer_.mid(at_ + 1, end - at_ - 2);
                cell.replace(QStringLiteral("\"\""), QStringLiteral("\""));
                at_ = end;
                continue;
            }
        }
        ++at_;
        if (IsLineEnd(c)) {
            if (c == u'\r' && has(at_) && buffer_[at_] == u'\n') ++at_;
            row.ended = true;
            break;
        }
        if (const qsizetype separator = separators_.indexOf(c); separator >= 0) {
            row.cells.append(std::exchange(cell, QString()));
            row.separatorsMet |= 1u << separator;
        } else {
            cell += c;
        }
    }
    if (!row.tooLong) row.cells.append(cell);
    return row;
}

TableText SplitTableText(QStringView text, QStringView separators) {
    bool given = false;
    TableRowReader reader(
        [&](QString& buffer) {
            if (given) return false;
            buffer.append(text);
            given = true;
            return true;
        },
        separators);
    TableText table;
    while (std::optional<TableRow> row = reader.next()) {
        if (row->ended) ++table.endedRows;
        if (row->tooLong)
            ++table.tooLongRows;
        else
            table.rows.append(std::move(row->cells));
    }
    return table;
}

}  // namespace converter
