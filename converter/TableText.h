#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

namespace converter {

// The most characters a row of a table may have: far more than any record holds, and few
// enough that the record file of the longest row stays under store::kMaxRecordFileBytes
// (each character takes at most four bytes there, a comma being stored as "#$%&").
inline constexpr qsizetype kMaxRowCharacters = 1'000'000;

struct TableRow {
    QStringList cells;
    // The row was closed by a line end (a last row without one comes at the end of the text).
    bool ended = false;
    // The row had more than kMaxRowCharacters characters: its cells are left out.
    bool tooLong = false;
    // Bit i is set when the row has a cell ended by the i-th separator of the reader.
    unsigned separatorsMet = 0;
};

// Splits CSV text (separator ",") or spreadsheet cells (separator TAB) into rows of cells, one
// row at a time, from text that `source` hands over in pieces: memory holds the row being read
// and a piece of text, never the whole text. Every character of `separators` ends a cell. A row
// ends at CR LF, CR or LF. A cell that begins with a double quote and is closed by a double
// quote just before a separator, a line end or the end of the text is a quoted cell: separators
// and line breaks inside it belong to the cell, and a doubled quote is one quote character. In
// any other cell a double quote is an ordinary character, and so is a quote that is not closed
// within a row's limit.
class TableRowReader {
  public:
    // Appends the next piece of the text to `text`; false when the text has ended.
    using Source = std::function<bool(QString& text)>;

    TableRowReader(Source source, QStringView separators, qsizetype rowLimit = kMaxRowCharacters);

    // The next row; nothing when the text has ended.
    std::optional<TableRow> next();

  private:
    // True when the text holds the character at `at` (an index into buffer_), reading more
    // from the source as needed.
    bool has(qsizetype at) { return at < buffer_.size() || fill(at); }
    bool fill(qsizetype at);
    bool endsCell(qsizetype at);
    qsizetype quotedCellEnd(qsizetype open, qsizetype limit);
    // Skips to the end of the row after a row that passed the limit.
    void skipRow();

    Source source_;
    QString separators_;
    qsizetype rowLimit_;
    QString buffer_;
    qsizetype at_ = 0;
    bool ended_ = false;
};

struct TableText {
    // The cells of each row, in order.
    QList<QStringList> rows;
    // How many of the rows were closed by a line end; a last row without one comes after them.
    qsizetype endedRows = 0;
    // Rows left out as longer than kMaxRowCharacters.
    qsizetype tooLongRows = 0;
};

// The rows of a whole text, as TableRowReader reads them.
TableText SplitTableText(QStringView text, QStringView separators);

}  // namespace converter
