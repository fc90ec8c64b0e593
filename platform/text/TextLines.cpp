#include "TextLines.h"

namespace platform::text {

QStringList SplitLines(QStringView text) {
    // A text without any CR was written with LF line ends, as Linux tools write files.
    const QChar lineEnd = text.contains(u'\r') ? u'\r' : u'\n';
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (text[i] != lineEnd) continue;
        lines.append(text.mid(start, i - start).toString());
        if (lineEnd == u'\r' && i + 1 < size && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < size) lines.append(text.mid(start).toString());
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
