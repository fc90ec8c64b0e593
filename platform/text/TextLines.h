#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace platform::text {

// Splits text into lines the way the suite's readers read files: CR LF or a lone CR ends a
// line, a lone LF stays part of the line's text. A text that holds no CR at all has LF line
// ends. A final line end opens no further line.
QStringList SplitLines(QStringView text);

// Joins lines with CR LF after every line, the last one included.
QString JoinLinesCrLf(const QStringList& lines);

}  // namespace platform::text
