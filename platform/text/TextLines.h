#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace platform::text {

// The lines of a text one after another, as views into the text, by the rule the suite's
// readers read files with: CR LF or a lone CR ends a line, a lone LF stays part of the line's
// text. A text that holds no CR at all has LF line ends. A final line end opens no further line.
class LineCursor {
  public:
    explicit LineCursor(QStringView text);
    // The next line; false once the text is used up.
    bool next(QStringView& line);

  private:
    QStringView text_;
    qsizetype at_ = 0;
    char16_t lineEnd_;
};

// Splits text into lines (see LineCursor).
QStringList SplitLines(QStringView text);

// Joins lines with CR LF after every line, the last one included.
QString JoinLinesCrLf(const QStringList& lines);

}  // namespace platform::text
