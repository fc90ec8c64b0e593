#include "TextLines.h"

namespace platform::text {

LineCursor::LineCursor(QStringView text)
    : text_(text), lineEnd_(text.contains(u'\r') ? u'\r' : u'\n') {}

bool LineCursor::next(QStringView& line) {
    const qsizetype size = text_.size();
    if (at_ >= size) return false;
    const qsizetype end = text_.indexOf(QChar(lineEnd_), at_);
    if (end < 0) {
        line = text_.sliced(at_);
        at_ = size;
        return true;
    }
    line = text_.sliced(at_, end - at_);
    at_ = end + 1;
    if (lineEnd_ == u'\r' && at_ < size && text_[at_] == u'\n') ++at_;
    return true;
}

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
