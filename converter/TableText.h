#pragma once

#include <QList>
#include <QStringList>
#include <QStringView>

namespace converter {

struct TableText {
    // The cells of each row, in order.
    QList<QStringList> rows;
    // How many of the rows were closed by a line end; a last row without one comes after them.
    qsizetype endedRows = 0;
};

// Splits CSV text (separators "," and TAB) or spreadsheet cells from the clipboard (separator
// TAB) into rows of cells; every character of `separators` ends a cell. A row ends at CR LF, CR or
// LF. A cell that begins with a double quote and is closed by a double quote just before a
// separator, a line end or the end of the text is a quoted cell: separators and line breaks inside
// it belong to the cell, and a doubled quote is one quote character. In any other cell a double
// quote is an ordinary character.
TableText SplitTableText(QStringView text, QStringView separators);

}  // namespace converter
