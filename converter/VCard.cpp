/*
 * Turns the bytes of a vCard file into cards of properties. ReadVCards drops a byte order mark,
 * LogicalLines joins folded lines, ParseLine cuts each into group, name, parameters and decoded
 * value, and the BEGIN and END lines decide where a card starts and stops. Lines stay bytes until
 * ParseLine, because the character set is a parameter of the line itself. The text of a property
 * is kept with its backslash escapes, which value() and components() resolve when asked.
 */
#include "converter/VCard.h"

#include <QStringDecoder>

#include <optional>

#include "platform/text/Cp932.h"

namespace converter {
namespace {

constexpr QByteArrayView kUtf8Bom = "\xEF\xBB\xBF";

// The names under which vCard writers give code page 932, compared in upper case.
constexpr QByteArrayView kCp932Names[] = {"SHIFT_JIS", "SHIFT-JIS",   "SJIS",     "CP932",
                                          "MS932",     "WINDOWS-31J", "MS_KANJI", "X-SJIS"};

// The lines of the file, each without its line end (CR LF, LF or CR).
QList<QByteArray> PhysicalLines(QByteArrayView bytes) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (c != '\r' && c != '\n') continue;
        lines.append(bytes.sliced(start, at - start).toByteArray());
        // Steps over the LF of a CR LF pair; it would otherwise count as an empty line and cut off
        // a folded or base64 value.
        if (c == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
        start = at + 1;
    }
    if (start < bytes.size()) lines.append(bytes.sliced(start).toByteArray());
    return lines;
}

// The position of the ":" that ends the name and parameters of a line, outside double quotes;
// -1 when there is none.
qsizetype ValueColon(QByteArrayView line) {
    bool quoted = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
        if (line[at] == '"') quoted = !quoted;
        if (line[at] == ':' && !quoted) return at;
    }
    return -1;
}

// Leaves the value out, so that a note which merely mentions BASE64 is not taken for an encoded
// line. A line without a colon is used whole.
QByteArray UpperHead(QByteArrayView line) {
    const qsizetype colon = ValueColon(line);
    return (colon < 0 ? line : line.first(colon)).toByteArray().toUpper();
}

bool IsQuotedPrintable(QByteArrayView line) { return UpperHead(line).contains("QUOTED-PRINTABLE"); }

bool IsBase64(QByteArrayView line) {
    const QByteArray head = UpperHead(line);
    // The short form B counts only before a ";" or at the end of the head, so that a longer
    // encoding name beginning with B does not match.
    return head.contains("BASE64") || head.contains("ENCODING=B;") || head.endsWith("ENCODING=B");
}

// Unfolds the lines: a line that begins with a space or a TAB continues the one before (the
// space is the fold's), a quoted-printable value that ends in "=" goes on in the next line, and
// the base64 value of vCard 2.1 goes on in the lines that follow up to an empty line.
QList<QByteArray> LogicalLines(QByteArrayView bytes) {
    const QList<QByteArray> physical = PhysicalLines(bytes);
    QList<QByteArray> logical;
    for (qsizetype i = 0; i < physical.size(); ++i) {
        QByteArray line = physical[i];
        if (line.trimmed().isEmpty()) continue;
        // Both encodings are settled from the first physical line, before anything is joined to
        // it.
        const bool quotedPrintable = IsQuotedPrintable(line);
        const bool base64 = IsBase64(line);
        while (i + 1 < physical.size()) {
            const QByteArray& next = physical[i + 1];
            // Tested before the fold rule: after a soft line break the next line is added whole,
            // since a leading space there belongs to the value.
            if (quotedPrintable && line.endsWith('=')) {
                line.chop(1);
                line += next;
            } else if (!next.isEmpty() && (next[0] == ' ' || next[0] == '\t')) {
                line += next.sliced(1);
            } else if (base64 && !next.trimmed().isEmpty() && !next.contains(':')) {
                line += next.trimmed();
            } else {
                break;
            }
            ++i;
        }
        logical.append(line);
    }
    return logical;
}

// Splits at each separator outside double quotes.
QList<QByteArrayView> SplitOutsideQuotes(QByteArrayView text, char separator) {
    QList<QByteArrayView> parts;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == '"') quoted = !quoted;
        if (text[at] == separator && !quoted) {
            parts.append(text.sliced(start, at - start));
            start = at + 1;
        }
    }
    parts.append(text.sliced(start));
    return parts;
}

QString Unquoted(QByteArrayView value) {
    QString text = QString::fromUtf8(value).trimmed();
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.sliced(1, text.size() - 2);
    return text;
}

void AddParameter(VCardProperty& property, QByteArrayView parameter) {
    const qsizetype equals = parameter.indexOf('=');
    if (equals < 0) {
        // vCard 2.1 gives the value alone where it is unambiguous.
        const QString value = QString::fromUtf8(parameter).trimmed().toUpper();
        // A doubled or trailing ";" gives an empty parameter, which is dropped.
        if (value.isEmpty()) return;
        const bool encoding = value == u"QUOTED-PRINTABLE" || value == u"BASE64" ||
                              value == u"8BIT" || value == u"7BIT";
        property.parameters.append(
            {encoding ? QStringLiteral("ENCODING") : QStringLiteral("TYPE"), value});
        return;
    }
    const QString name = QString::fromUtf8(parameter.first(equals)).trimmed().toUpper();
    const QString value = Unquoted(parameter.sliced(equals + 1));
    if (name == u"TYPE") {
        // TYPE=home,voice becomes two TYPE parameters, HOME and VOICE. The quotes are already
        // gone, so a quoted list is split the same way.
        for (const QString& type : value.split(u',', Qt::SkipEmptyParts))
            property.parameters.append({name, type.trimmed().toUpper()});
    } else {
        property.parameters.append({name, value});
    }
}

QByteArray QuotedPrintableBytes(QByteArrayView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        // "=3D" gives the single byte 0x3D. An "=" with fewer than two characters after it, or
        // with ones that are no hexadecimal number, stays in the text as it is.
        if (text[at] == '=' && at + 2 < text.size()) {
            bool ok = false;
            const int value = text.sliced(at + 1, 2).toByteArray().toInt(&ok, 16);
            if (ok) {
                bytes.append(char(value));
                at += 2;
                continue;
            }
        }
        bytes.append(text[at]);
    }
    return bytes;
}

std::optional<QString> StrictUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

// The code page 932 names go to the platform's own decoder, and other names to Qt where it knows
// them. With no name, an unknown one or UTF-8, the bytes are tried as UTF-8 and, if that reports
// an error, read as code page 932; so even a line declared as UTF-8 can end up there.
QString DecodeText(QByteArrayView bytes, const QString& charset) {
    const QByteArray name = charset.toUpper().toLatin1();
    for (QByteArrayView cp932 : kCp932Names) {
        if (name == cp932) return platform::text::DecodeCp932(bytes);
    }
    if (!name.isEmpty() && name != "UTF-8" && name != "UTF8") {
        QStringDecoder decoder(name.constData());
        if (decoder.isValid()) return decoder.decode(bytes);
    }
    if (std::optional<QString> utf8 = StrictUtf8(bytes)) return *utf8;
    return platform::text::DecodeCp932(bytes);
}

std::optional<VCardProperty> ParseLine(QByteArrayView line) {
    const qsizetype colon = ValueColon(line);
    if (colon < 0) return std::nullopt;
    const QList<QByteArrayView> head = SplitOutsideQuotes(line.first(colon), ';');
    VCardProperty property;
    QString name = QString::fromUtf8(head.first()).trimmed();
    // "item1.TEL" gives the group "item1" and the name "TEL".
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0) {
        property.group = name.first(dot);
        name = name.sliced(dot + 1);
    }
    property.name = name.toUpper();
    if (property.name.isEmpty()) return std::nullopt;
    for (qsizetype i = 1; i < head.size(); ++i) AddParameter(property, head[i]);

    const QByteArrayView value = line.sliced(colon + 1);
    // Only TYPE values and values without a name are stored in upper case, so the encoding is
    // raised here before it is compared.
    const QString encoding = property.parameter(u"ENCODING").toUpper();
    if (encoding == u"QUOTED-PRINTABLE") {
        property.bytes = QuotedPrintableBytes(value);
    } else if (encoding == u"B" || encoding == u"BASE64") {
        // Folding may have left blanks inside the value: simplified() turns each run of whitespace
        // into one space, and the replacement removes those.
        property.bytes = QByteArray::fromBase64(value.toByteArray().simplified().replace(' ', ""));
        property.binary = true;
        // Returns before DecodeText, since these bytes are data and not text in some character
        // set.
        return property;
    } else {
        property.bytes = value.toByteArray();
    }
    property.text = DecodeText(property.bytes, property.parameter(u"CHARSET"));
    return property;
}

// Names are stored in upper case, so `name` must be too; the value may be in either case and have
// blanks around it.
bool IsCardBoundary(const VCardProperty& property, QStringView name) {
    return property.name == name && property.value().trimmed().toUpper() == u"VCARD";
}

}  // namespace

// The first parameter of that name wins. `parameterName` must be in upper case, as AddParameter
// stores the names.
QString VCardProperty::parameter(QStringView parameterName) const {
    for (const auto& [name, value] : parameters) {
        if (name == parameterName) return value;
    }
    return QString();
}

bool VCardProperty::hasType(QStringView type) const {
    for (const auto& [name, value] : parameters) {
        if (name == u"TYPE" && value.compare(type, Qt::CaseInsensitive) == 0) return true;
    }
    // The preferred mark comes either as TYPE=PREF or, in vCard 4.0, as a parameter of its own
    // such as PREF=1; asking for the type PREF finds both.
    return type.compare(u"PREF", Qt::CaseInsensitive) == 0 && !parameter(u"PREF").isEmpty();
}

QStringList VCardProperty::types() const {
    QStringList list;
    for (const auto& [name, value] : parameters) {
        if (name == u"TYPE") list.append(value);
    }
    return list;
}

QString VCardProperty::value() const { return UnescapeVCardText(text); }

QStringList VCardProperty::components() const {
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == u'\\') {
            // Skips the escaped character, so that "a\;b;c" splits into "a;b" and "c". Unescaping
            // the whole text first would make the two semicolons look alike.
            ++at;
        } else if (text[at] == u';') {
            parts.append(UnescapeVCardText(QStringView(text).sliced(start, at - start)));
            start = at + 1;
        }
    }
    // The part after the last ";" is added even when empty: "a;" gives two parts, and an empty
    // text gives one empty part.
    parts.append(UnescapeVCardText(QStringView(text).sliced(std::min(start, text.size()))));
    return parts;
}

QString UnescapeVCardText(QStringView text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        // A backslash at the very end has nothing to escape and is kept.
        if (text[at] != u'\\' || at + 1 == text.size()) {
            plain += text[at];
            continue;
        }
        const QChar next = text[++at];
        if (next == u'n' || next == u'N')
            plain += QStringLiteral("\r\n");
        else
            plain += next;
    }
    return plain;
}

bool IsVCardText(QByteArrayView bytes) {
    if (bytes.startsWith(kUtf8Bom)) bytes = bytes.sliced(kUtf8Bom.size());
    // The first 256 bytes are enough to decide, so a large file is not copied; blanks and empty
    // lines before BEGIN are allowed.
    const QByteArray start = bytes.first(std::min<qsizetype>(bytes.size(), 256)).toByteArray();
    return start.trimmed().toUpper().startsWith("BEGIN:VCARD");
}

QList<VCard> ReadVCards(QByteArrayView bytes) {
    if (bytes.startsWith(kUtf8Bom)) bytes = bytes.sliced(kUtf8Bom.size());
    QList<VCard> cards;
    std::optional<VCard> card;
    // How many cards are open inside the current one. For BEGIN, BEGIN, END, END the count goes 0,
    // 1, 0, and the last END closes the outer card. Properties met while it is above zero belong
    // to an inner card and are left out.
    int embedded = 0;
    for (const QByteArray& line : LogicalLines(bytes)) {
        std::optional<VCardProperty> property = ParseLine(line);
        // A line without a colon or a name is passed over, and reading goes on with the next.
        if (!property) continue;
        if (IsCardBoundary(*property, u"BEGIN")) {
            if (card)
                ++embedded;
            else
                card.emplace();
        } else if (IsCardBoundary(*property, u"END")) {
            if (embedded > 0) {
                --embedded;
            } else if (card) {
                cards.append(std::move(*card));
                // Moving the card out leaves the optional filled; without the reset the next BEGIN
                // would count as an embedded card.
                card.reset();
            }
        } else if (card && embedded == 0) {
            // Properties before the first BEGIN or between two cards belong to no card and are
            // dropped.
            if (property->name == u"VERSION")
                card->version = property->value().trimmed();
            else
                card->properties.append(std::move(*property));
        }
    }
    // A last card without its END line still counts: nothing the file holds is lost.
    if (card) cards.append(std::move(*card));
    return cards;
}

}  // namespace converter
