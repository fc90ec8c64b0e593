/*
 * Splits UTF-16 or byte text into lines with one shared template, and joins lines again. The small
 * overloads at the top hide how the two view types search for and compare a character.
 */
#include "TextLines.h"

namespace platform::text {

namespace {

qsizetype IndexOf(QStringView text, char c, qsizetype from) {
    return text.indexOf(QLatin1Char(c), from);
}
qsizetype IndexOf(QByteArrayView text, char c, qsizetype from) { return text.indexOf(c, from); }

bool Holds(QStringView text, qsizetype at, char c) { return text[at] == QLatin1Char(c); }
bool Holds(QByteArrayView text, qsizetype at, char c) { return text[at] == c; }

}  // namespace

template <class View>
BasicLineCursor<View>::BasicLineCursor(View text)
    : text_(text), lineEnd_(IndexOf(text, '\r', 0) >= 0 ? '\r' : '\n') {}

template <class View>
bool BasicLineCursor<View>::next(View& line) {
    const qsizetype size = text_.size();
    if (at_ >= size) return false;
    const qsizetype end = IndexOf(text_, lineEnd_, at_);
    if (end < 0) {
        line = text_.sliced(at_);
        at_ = size;
        return true;
    }
    line = text_.sliced(at_, end - at_);
    at_ = end + 1;
    // Steps over the LF of a CR LF pair: in "a\r\nb" the CR is at 1, so the next line starts at 3,
    // not 2.
    if (lineEnd_ == '\r' && at_ < size && Holds(text_, at_, '\n')) ++at_;
    return true;
}

template class BasicLineCursor<QStringView>;
template class BasicLineCursor<QByteArrayView>;

QStringList SplitLines(QStringView text) {
    QStringList lines;
    LineCursor cursor(text);
    QStringView line;
    while (cursor.next(line)) lines.append(line.toString());
    return lines;
}

QString JoinLinesCrLf(const QStringList& lines) {
    qsizetype length = 0;
    for (const QString& line : lines) length += line.size() + 2;
    QString text;
    text.reserve(length);
    for (const QString& line : lines) {
        text += line;
        text += u"\r\n";
    }
    return text;
}

}  // namespace platform::text
