#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace platform::text {

// The lines of a text one after another, as views into the text, by the rule the suite's
// readers read files with: CR LF or a lone CR ends a line, a lone LF stays part of the line's
// text. A text that holds no CR at all has LF line ends. A final line end opens no further line.
// The text is UTF-16 (QStringView) or bytes of an encoding in which CR and LF are never part of
// another character, such as code page 932 (QByteArrayView).
template <class View>
class BasicLineCursor {
  public:
    explicit BasicLineCursor(View text);
    // The next line; false once the text is used up.
    bool next(View& line);

  private:
    View text_;
    qsizetype at_ = 0;
    char lineEnd_;
};

using LineCursor = BasicLineCursor<QStringView>;
using ByteLineCursor = BasicLineCursor<QByteArrayView>;
extern template class BasicLineCursor<QStringView>;
extern template class BasicLineCursor<QByteArrayView>;

// Splits text into lines (see LineCursor).
QStringList SplitLines(QStringView text);

// Joins lines with CR LF after every line, the last one included.
QString JoinLinesCrLf(const QStringList& lines);

}  // namespace platform::text
