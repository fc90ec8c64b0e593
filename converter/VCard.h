#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace converter {

// One property of a vCard ("item1.TEL;TYPE=CELL:090-1234-5678"), with its value decoded: the
// transfer encoding (quoted-printable, base64) undone and the text read in its character set.
struct VCardProperty {
    QString group;  // "item1", or empty
    QString name;   // in upper case
    // Parameter names in upper case; a bare value of vCard 2.1 ("TEL;HOME;VOICE") is a TYPE,
    // and every one of several types ("TYPE=HOME,WORK", "TYPE=\"home,work\"") is one TYPE.
    QList<std::pair<QString, QString>> parameters;
    // The value's bytes after the transfer encoding was undone: the picture of a PHOTO.
    QByteArray bytes;
    // The value's text with its escapes still in it ("\,", "\;", "\n").
    QString text;
    // The value came in base64.
    bool binary = false;

    // The first value of the parameter, or an empty text.
    QString parameter(QStringView parameterName) const;
    // Whether the property has the type (compared without regard to case); "PREF" also counts
    // for a PREF parameter of vCard 4.0.
    bool hasType(QStringView type) const;
    // The types, in upper case, as given.
    QStringList types() const;
    // The value with its escapes undone.
    QString value() const;
    // The components of a structured value (N, ADR, ORG), split at each ";" that is not
    // escaped, each with its escapes undone.
    QStringList components() const;
};

struct VCard {
    QString version;  // "2.1", "3.0", "4.0", or empty when the card names none
    QList<VCardProperty> properties;
};

// Whether the bytes of a file are vCards: they begin, after a byte-order mark and blank lines,
// with "BEGIN:VCARD".
bool IsVCardText(QByteArrayView bytes);

// The cards of a vCard file of version 2.1, 3.0 or 4.0: folded lines unfolded, quoted-printable
// (with its soft line breaks) and base64 values decoded, each text read in the CHARSET its
// property names (Shift-JIS and UTF-8 among others) or, without one, as UTF-8 when it is valid
// UTF-8 and as code page 932 otherwise. A card embedded in a property (an AGENT of 2.1) belongs
// to that property and is not a card of its own. Lines outside cards are passed over.
QList<VCard> ReadVCards(QByteArrayView bytes);

// The text with the escapes of a vCard value undone: "\n" and "\N" a line break (CR LF), "\,",
// "\;", "\:" and "\\" the character itself.
QString UnescapeVCardText(QStringView text);

}  // namespace converter
