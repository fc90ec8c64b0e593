#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "converter/VCard.h"
#include "store/Record.h"

namespace converter {

// The fields of the address book's record that a vCard has no property of its own for carry
// these names in the vCards the converter writes, so that they come back on import.
inline const QString kRecordFieldPropertyPrefix = QStringLiteral("X-KUMOHANE-");

// A record made from one vCard.
struct VCardContact {
    store::Record record;
    // The bytes of the card's picture (JPEG, PNG, ...), empty when it has none.
    QByteArray picture;
    // Properties the record has no place for, listed in memo 1 as "名前: 値" lines.
    int movedToMemo = 0;
};

// The record of a card: N (or FN, or ORG for a card without a name) as name 1, family and given
// name joined by an ideographic space; ORG and TITLE as the company; the chosen ADR (PREF first,
// then home before work) as the postal code in the form "123-4567", address line 1 (region,
// locality and street) and line 2 (PO box and extended address); the first two TEL, the first
// EMAIL and URL; NOTE as memo 1, followed by a line for every other property. The reading
// (X-PHONETIC-*, SOUND;X-IRMC-N, the SORT-AS of N, SORT-STRING) goes to `readingField`, a data
// field or memo 1 (as a line "読み: …").
VCardContact RecordFromVCard(const VCard& card, int readingField);

enum class VCardVersion {
    V30,  // vCard 3.0 in UTF-8
    V21,  // vCard 2.1 in Shift-JIS, quoted-printable, for older phones
};

// The vCard of a record, with its lines ended by CR LF: name 1 as N (family and given name
// split at the first ideographic space) and FN, the reading from `readingField`, the company as
// ORG, the address as ADR, the phones as TEL, the mail and web addresses, the memos as NOTE (memo
// 2 after a "<ﾒﾓ2>" line), the picture as a PNG PHOTO, and every other field under its
// X-KUMOHANE- name. A null picture writes no PHOTO.
QByteArray VCardOfRecord(const store::Record& record, const QImage& picture, int readingField,
                         VCardVersion version);

// Name 1 or a reading as family and given name: split at the first ideographic space; without
// one the whole text is the family name.
std::pair<QString, QString> FamilyAndGivenName(const QString& name);

}  // namespace converter
