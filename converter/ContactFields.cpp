/*
 * Cleans up contact values from foreign sources before they go into a record. The helpers work on
 * plain text and keep no state; the two that take a record change it in place.
 */
#include "converter/ContactFields.h"

#include <QRegularExpression>

#include "store/RecordFile.h"

namespace converter {

using store::Record;

QString JoinAddressParts(const QStringList& parts) {
    QString joined;
    for (const QString& raw : parts) {
        const QString part = raw.trimmed();
        if (part.isEmpty()) continue;
        // One ASCII neighbour is enough for a space: "港区" and "1-2" give "港区 1-2", while "港区" and
        // "芝" give "港区芝".
        if (!joined.isEmpty() && (joined.back().unicode() < 0x80 || part.front().unicode() < 0x80))
            joined += u' ';
        joined += part;
    }
    return joined;
}

QString PostalCodeForm(const QString& code) {
    QString digits;
    for (QChar c : code.trimmed()) {
        // "〒１２３－４５６７" is reduced to "123-4567" before matching; "１２３" fails the match and comes
        // back with its full-width digits.
        if (c >= u'０' && c <= u'９')
            digits += QChar(c.unicode() - u'０' + u'0');
        else if (c == u'－' || c == u'‐' || c == u'ー' || c == u'−')
            digits += u'-';
        else if (c != u'〒' && !c.isSpace())
            digits += c;
    }
    static const QRegularExpression japanese(QStringLiteral("^(\\d{3})-?(\\d{4})$"));
    const QRegularExpressionMatch match = japanese.match(digits);
    if (!match.hasMatch()) return code.trimmed();
    return match.captured(1) + u'-' + match.captured(2);
}

QString JoinedName(const QString& family, const QString& given) {
    QStringList parts;
    if (!family.trimmed().isEmpty()) parts.append(family.trimmed());
    if (!given.trimmed().isEmpty()) parts.append(given.trimmed());
    // With one name empty there is a single part, so no stray space appears.
    return parts.join(QStringLiteral("　"));
}

void PlaceReading(Record& record, int readingField, const QString& reading,
                  QStringList& memoLines) {
    if (reading.isEmpty()) return;
    QString& field = record.fields[readingField];
    if (readingField != Record::Memo1 && field.isEmpty())
        field = reading;
    else
        memoLines.prepend(QStringLiteral("読み: ") + reading);
}

QString CrLfBreaks(QString text) {
    // Pairs must be collapsed first; otherwise the CR and the LF of one break would each become a
    // break of their own.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

void MakeSingleLineFields(Record& record) {
    for (int field = 0; field < Record::kFirstMemoField; ++field)
        record.fields[field] = store::SingleLineText(record.fields[field]);
}

}  // namespace converter
