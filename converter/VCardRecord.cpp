/*
 * Converts between parsed vCards and address-book records, in both directions. On import,
 * ContactBuilder passes over the properties once, setting some fields at once and holding names,
 * phones, addresses and readings until all have been seen; what finds no field becomes a labelled
 * line of memo 1. On export, VCardOfRecord escapes each field and hands it to CardWriter, which
 * encodes and folds the line for the chosen version. Both directions share the table of
 * X-KUMOHANE- names and the order of the N and ADR components, so a change to one side needs the
 * same change on the other.
 */
#include "converter/VCardRecord.h"

#include <QBuffer>
#include <QRegularExpression>

#include <algorithm>
#include <map>

#include "converter/ContactFields.h"
#include "platform/text/Cp932.h"
#include "store/RecordFile.h"

namespace converter {
namespace {

using store::Record;

// Separates the lines of a memo; EscapeText turns it into the two characters "\n" on export.
const QString kCrLf = QStringLiteral("\r\n");
const QString kIdeographicSpace = QStringLiteral("　");

// The address-book fields under their X-KUMOHANE- names.
const std::map<QString, int>& RecordFieldProperties() {
    // Built on the first call and then shared. Import looks names up here and export walks the
    // whole map, so an entry added here is both read and written.
    static const std::map<QString, int> properties = [] {
        std::map<QString, int> names{{QStringLiteral("NAME2"), Record::Name2},
                                     {QStringLiteral("INDEX"), Record::IndexMark}};
        // DATA1 to DATA10 map to Data1 + 0 to Data1 + 9, which relies on the ten data fields
        // having consecutive indexes.
        for (int data = 0; data < 10; ++data)
            names[QStringLiteral("DATA%1").arg(data + 1)] = Record::Data1 + data;
        return names;
    }();
    return properties;
}

// Properties about the file rather than the person, which no record keeps.
bool IsFileProperty(const QString& name) {
    // take() drops these without a memo line and without counting them. An X-ABLABEL with a group
    // has already been used by then, as the constructor of ContactBuilder collects the labels
    // first.
    return name == u"PRODID" || name == u"REV" || name == u"UID" || name == u"X-ABLABEL";
}

// The word shown for a property in a memo line. A name that is not in the table is shown as it
// stands, so an unknown property can still be recognized.
QString PropertyLabel(const QString& name) {
    static const std::map<QString, QString> labels{
        {QStringLiteral("TEL"), QStringLiteral("電話")},
        {QStringLiteral("EMAIL"), QStringLiteral("メール")},
        {QStringLiteral("ADR"), QStringLiteral("住所")},
        {QStringLiteral("BDAY"), QStringLiteral("誕生日")},
        {QStringLiteral("ANNIVERSARY"), QStringLiteral("記念日")},
        {QStringLiteral("NICKNAME"), QStringLiteral("ニックネーム")},
        {QStringLiteral("ROLE"), QStringLiteral("役割")},
        {QStringLiteral("CATEGORIES"), QStringLiteral("分類")},
        {QStringLiteral("PHOTO"), QStringLiteral("写真")},
        {QStringLiteral("LABEL"), QStringLiteral("住所ラベル")},
    };
    const auto found = labels.find(name);
    return found == labels.end() ? name : found->second;
}

// Compares with upper-case names, which is how VCardProperty::types() gives them. Other types are
// shown unchanged.
QString TypeLabel(const QString& type) {
    if (type == u"HOME") return QStringLiteral("自宅");
    if (type == u"WORK") return QStringLiteral("勤務先");
    if (type == u"CELL") return QStringLiteral("携帯");
    return type;
}

// An Android or iPhone label ("_$!<HomePage>!$_") as its word.
QString CustomLabel(QString label) {
    static const QRegularExpression wrapped(QStringLiteral("^_\\$!<(.*)>!\\$_$"));
    const QRegularExpressionMatch match = wrapped.match(label);
    return match.hasMatch() ? match.captured(1) : label;
}

struct Address {
    QString postalCode, line1, line2, country;
};

Address AddressOf(const VCardProperty& property) {
    const QStringList parts = property.components();
    return {PostalCodeForm(parts.value(5)),
            JoinAddressParts({parts.value(4), parts.value(3), parts.value(2)}),
            JoinAddressParts({parts.value(0), parts.value(1)}), parts.value(6).trimmed()};
}

// PREF first, then home, untyped, and work addresses.
int AddressRank(const VCardProperty& property) {
    // The lower rank wins. With PREF the ranks are 0 to 2 and without it 3 to 5, so a preferred
    // work address (0 + 2 = 2) still comes before a plain home address (3 + 0 = 3).
    const int kind = property.hasType(u"HOME") ? 0 : (property.hasType(u"WORK") ? 2 : 1);
    return (property.hasType(u"PREF") ? 0 : 3) + kind;
}

// The bytes of a picture given in base64 or as a data: address; empty for a link.
QByteArray PictureBytes(const VCardProperty& property) {
    if (property.binary) return property.bytes;
    // The dot has to match line breaks too, or a base64 text that runs over several lines would
    // not match.
    static const QRegularExpression data(QStringLiteral("^data:[^,]*;base64,(.*)$"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = data.match(property.text.trimmed());
    if (!match.hasMatch()) return QByteArray();
    return QByteArray::fromBase64(match.captured(1).toLatin1());
}

// Builds one contact and is used once: build() adds to the lists gathered so far and does not
// clear them.
class ContactBuilder {
  public:
    ContactBuilder(const VCard& card, int readingField) : card_(card), readingField_(readingField) {
        // The labels are collected before any property is taken, because an X-ABLABEL may stand
        // after the property of its group that it names.
        for (const VCardProperty& property : card.properties) {
            if (property.name == u"X-ABLABEL" && !property.group.isEmpty())
                groupLabels_[property.group] = CustomLabel(property.value().trimmed());
        }
    }

    // The order of the steps matters. The company must be set before name(), which falls back on
    // it, and name(), placeAddresses() and placeReading() can each add memo lines, so memo 1 is
    // joined after them.
    VCardContact build() {
        for (const VCardProperty& property : card_.properties) take(property);
        Record& record = contact_.record;
        // Empty ORG units and titles are removed first, so that they leave no doubled spaces in
        // the joined company.
        company_.removeAll(QString());
        record.fields[Record::Company] = company_.join(u' ');
        for (int phone = 0; phone < phones_.size(); ++phone)
            record.fields[Record::Phone1 + phone] = phones_[phone];
        record.fields[Record::Name1] = name();
        placeAddresses();
        placeReading();
        // The card's own notes come first and the lines for moved properties follow.
        QStringList memo = notes_;
        memo += memoLines_;
        record.fields[Record::Memo1] = memo.join(kCrLf);
        MakeSingleLineFields(record);
        return contact_;
    }

  private:
    // Sorts one property into a field, a holding member or the memo. The conditions on TEL, EMAIL,
    // URL and PHOTO are part of the choice: when the place is already filled, the property falls
    // through to the last branch, so a third TEL becomes a memo line. So does a PHOTO that is only
    // a link, since PictureBytes() gives nothing for it.
    void take(const VCardProperty& property) {
        const QString& name = property.name;
        Record& record = contact_.record;
        if (name == u"N") {
            // Kept in parts until name(), as FN and ORG may still follow and serve only as
            // substitutes.
            nameParts_ = property.components();
            sortAs_ = property.parameter(u"SORT-AS");
        } else if (name == u"FN") {
            formattedName_ = property.value().trimmed();
        } else if (name == u"ORG") {
            for (const QString& unit : property.components()) company_.append(unit.trimmed());
        } else if (name == u"TITLE") {
            company_.append(property.value().trimmed());
        } else if (name == u"ADR") {
            // Only the pointer is kept; which address fills the fields is decided in
            // placeAddresses(), when all are known.
            addresses_.append(&property);
        } else if (name == u"TEL" && phones_.size() < 2) {
            QString number = property.value().trimmed();
            // A phone may be given as a URI: "tel:+81-90-1234-5678" is stored as
            // "+81-90-1234-5678".
            if (number.startsWith(QStringLiteral("tel:"), Qt::CaseInsensitive)) number.remove(0, 4);
            phones_.append(number);
        } else if (name == u"EMAIL" && record.fields[Record::MailAddress].isEmpty()) {
            record.fields[Record::MailAddress] = property.value().trimmed();
        } else if (name == u"URL" && record.fields[Record::WebAddress].isEmpty()) {
            record.fields[Record::WebAddress] = property.value().trimmed();
        } else if (name == u"NOTE") {
            notes_.append(property.value());
        } else if (name == u"PHOTO" && contact_.picture.isEmpty() &&
                   !PictureBytes(property).isEmpty()) {
            contact_.picture = PictureBytes(property);
        } else if (name == u"X-PHONETIC-LAST-NAME") {
            phoneticFamily_ = property.value();
        } else if (name == u"X-PHONETIC-FIRST-NAME") {
            // The first name is put before what is there and the middle name after it, so the
            // given reading comes out as first, middle in whichever order the card lists them.
            phoneticGiven_ = JoinAddressParts({property.value(), phoneticGiven_});
        } else if (name == u"X-PHONETIC-MIDDLE-NAME") {
            phoneticGiven_ = JoinAddressParts({phoneticGiven_, property.value()});
        } else if (name == u"SOUND" && property.hasType(u"X-IRMC-N")) {
            soundParts_ = property.components();
        } else if (name == u"SORT-STRING") {
            sortString_ = property.value();
        } else if (name.startsWith(kRecordFieldPropertyPrefix) &&
                   RecordFieldProperties().contains(
                       name.sliced(kRecordFieldPropertyPrefix.size()))) {
            // at() cannot fail here, as the condition has found the name in the table. An unknown
            // name with the prefix goes to the memo instead.
            record.fields[RecordFieldProperties().at(
                name.sliced(kRecordFieldPropertyPrefix.size()))] = property.value();
        } else if (!IsFileProperty(name)) {
            moveToMemo(label(property), shownValue(property));
        }
    }

    // Builds the label of a memo line from the property's word and its kinds: a TEL with the types
    // CELL and VOICE becomes "電話(携帯)", and one with VOICE alone is plain "電話".
    QString label(const VCardProperty& property) const {
        QStringList kinds;
        for (const QString& type : property.types()) {
            if (type != u"PREF" && type != u"INTERNET" && type != u"VOICE")
                kinds.append(TypeLabel(type));
        }
        // A property without a group finds nothing here, because the constructor stores no label
        // under an empty group.
        if (const auto custom = groupLabels_.find(property.group); custom != groupLabels_.end())
            kinds.append(custom->second);
        const QString name = PropertyLabel(property.name);
        return kinds.isEmpty() ? name : name + u'(' + kinds.join(u',') + u')';
    }

    // The value as one line for the memo. Bytes are shown by their size only, an address in the
    // order of the record's fields, and anything else as its non-empty components separated by
    // spaces.
    static QString shownValue(const VCardProperty& property) {
        if (!PictureBytes(property).isEmpty() || property.binary)
            return QStringLiteral("(データ %1バイト)").arg(PictureBytes(property).size());
        if (property.name == u"ADR") {
            const Address address = AddressOf(property);
            QStringList parts;
            if (!address.postalCode.isEmpty()) parts.append(u'〒' + address.postalCode);
            parts << address.line1 << address.line2 << address.country;
            parts.removeAll(QString());
            return parts.join(u' ');
        }
        QStringList parts = property.components();
        parts.removeAll(QString());
        return parts.join(u' ').trimmed();
    }

    // Every line added here is counted in movedToMemo. A reading that placeReading() hands over
    // with memoLines_ is not counted.
    void moveToMemo(const QString& label, const QString& value) {
        memoLines_.append(label + QStringLiteral(": ") + value);
        ++contact_.movedToMemo;
    }

    // Besides choosing the name, this adds a memo line, so it must run just once and before the
    // memo is joined. The components of N are family, given, additional, prefix and suffix; the
    // last three have no field and are listed as prefix, additional, suffix. FN, and then the
    // company, stand in when family and given name are both empty.
    QString name() {
        const QString joined = JoinedName(nameParts_.value(0), nameParts_.value(1));
        QStringList others{nameParts_.value(3), nameParts_.value(2), nameParts_.value(4)};
        others.removeAll(QString());
        if (!joined.isEmpty() && !others.isEmpty())
            moveToMemo(QStringLiteral("名前(その他)"), others.join(u' '));
        if (!joined.isEmpty()) return joined;
        if (!formattedName_.isEmpty()) return formattedName_;
        return contact_.record.fields[Record::Company];
    }

    void placeAddresses() {
        // The sort is stable, so addresses of equal rank keep the card's order and the first one
        // listed wins.
        std::stable_sort(addresses_.begin(), addresses_.end(),
                         [](const VCardProperty* a, const VCardProperty* b) {
                             return AddressRank(*a) < AddressRank(*b);
                         });
        for (qsizetype i = 0; i < addresses_.size(); ++i) {
            if (i > 0) {
                moveToMemo(label(*addresses_[i]), shownValue(*addresses_[i]));
                continue;
            }
            const Address address = AddressOf(*addresses_[i]);
            Record& record = contact_.record;
            record.fields[Record::PostalCode] = address.postalCode;
            record.fields[Record::Address1] = address.line1;
            record.fields[Record::Address2] = address.line2;
            // The record has no field for the country, so even the chosen address passes it to the
            // memo.
            if (!address.country.isEmpty()) moveToMemo(QStringLiteral("国"), address.country);
        }
    }

    // Takes the first source present, in the order X-PHONETIC names, SOUND, SORT-AS, SORT-STRING;
    // the others are ignored. SORT-AS is cut at its comma, "やまだ,たろう" giving family and given
    // reading.
    void placeReading() {
        QString reading;
        if (!phoneticFamily_.isEmpty() || !phoneticGiven_.isEmpty())
            reading = JoinedName(phoneticFamily_, phoneticGiven_);
        else if (!soundParts_.isEmpty())
            reading = JoinedName(soundParts_.value(0), soundParts_.value(1));
        else if (!sortAs_.isEmpty())
            reading = JoinedName(sortAs_.section(u',', 0, 0), sortAs_.section(u',', 1, 1));
        else
            reading = sortString_.trimmed();
        // Without a reading the target field is left alone, since an X-KUMOHANE-DATA property may
        // have filled it.
        if (reading.isEmpty()) return;
        PlaceReading(contact_.record, readingField_, reading, memoLines_);
    }

    // A reference, and addresses_ points into its properties, so the card must outlive the builder
    // and stay unchanged meanwhile.
    const VCard& card_;
    const int readingField_;
    VCardContact contact_;
    std::map<QString, QString> groupLabels_;
    QStringList nameParts_;
    QString formattedName_, sortAs_, sortString_, phoneticFamily_, phoneticGiven_;
    QStringList soundParts_;
    QStringList company_;
    QStringList phones_;
    QStringList notes_;
    QList<const VCardProperty*> addresses_;
    QStringList memoLines_;
};

// --- Writing -------------------------------------------------------------------------------

QString EscapeText(const QString& text) {
    QString lines = text;
    // CR LF is replaced before single CRs; the other way round, each CR LF would become two line
    // breaks.
    lines.replace(kCrLf, QStringLiteral("\n")).replace(u'\r', u'\n');
    QString escaped;
    escaped.reserve(lines.size());
    for (QChar c : lines) {
        // Working character by character keeps the added backslashes from being escaped again:
        // "a,b" gives "a\,b".
        if (c == u'\\' || c == u',' || c == u';') escaped += u'\\';
        if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else
            escaped += c;
    }
    return escaped;
}

// Escapes each component before joining, so only the separators remain as bare semicolons. Empty
// components keep their place: 山田, 太郎 and three empty ones give "山田;太郎;;;".
QString Structured(const QStringList& components) {
    QStringList escaped;
    for (const QString& component : components) escaped.append(EscapeText(component));
    return escaped.join(u';');
}

bool IsAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Writes the content lines of one card, folded as its version wants them.
class CardWriter {
  public:
    explicit CardWriter(VCardVersion version) : version_(version) {}

    // A property whose value is already escaped.
    void add(const QString& head, const QString& value) {
        // An empty field writes no line, so callers can pass fields unchecked. A value from
        // Structured() with several components is never empty, as it holds at least its
        // semicolons.
        if (value.isEmpty()) return;
        if (version_ == VCardVersion::V30) {
            fold(head + u':' + value);
            return;
        }
        if (IsAscii(value)) {
            bytes_ += (head + u':' + value).toLatin1() + "\r\n";
            return;
        }
        // Shift-JIS bytes as quoted-printable, with soft line breaks after at most 76 octets.
        QByteArray line =
            (head + QStringLiteral(";CHARSET=SHIFT_JIS;ENCODING=QUOTED-PRINTABLE:")).toLatin1();
        for (const char byte : platform::text::EncodeCp932(value).bytes) {
            // Read as unsigned, because a plain char may be negative for Shift-JIS bytes from 0x80
            // up, which would spoil the comparisons and the hexadecimal form.
            const uchar c = uchar(byte);
            const QByteArray code =
                (c > 32 && c < 127 && c != '=')
                    ? QByteArray(1, char(c))
                    : "=" + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
            // 75 leaves room for the "=" of the soft break: at 72 octets "=8E" still fits (75, or
            // 76 with the "="), at 73 it starts a new line. Checking the whole code first keeps an
            // escape from being split.
            if (line.size() + code.size() > 75) {
                bytes_ += line + "=\r\n";
                line.clear();
            }
            line += code;
        }
        bytes_ += line + "\r\n";
    }

    void addPicture(const QByteArray& png) {
        const QByteArray base64 = png.toBase64();
        if (version_ == VCardVersion::V30) {
            fold(QStringLiteral("PHOTO;ENCODING=b;TYPE=PNG:") + QString::fromLatin1(base64));
            return;
        }
        // vCard 2.1: the base64 lines follow the property and end with an empty line.
        bytes_ += "PHOTO;ENCODING=BASE64;TYPE=PNG:\r\n";
        // Each line begins with a space, which marks it as a continuation of the property.
        for (qsizetype at = 0; at < base64.size(); at += 72)
            bytes_ += " " + base64.mid(at, 72) + "\r\n";
        bytes_ += "\r\n";
    }

    void addRaw(const QByteArray& line) { bytes_ += line + "\r\n"; }
    QByteArray bytes() const { return bytes_; }

  private:
    // UTF-8 lines of at most 75 octets, continued after CR LF and a space, never inside a
    // character.
    void fold(const QString& line) {
        const QByteArray utf8 = line.toUtf8();
        qsizetype start = 0;
        qsizetype limit = 75;
        while (utf8.size() - start > limit) {
            qsizetype end = start + limit;
            while (end > start && (uchar(utf8[end]) & 0xC0) == 0x80) --end;
            bytes_ += utf8.mid(start, end - start) + "\r\n ";
            start = end;
            // The space that starts a continued line counts towards its 75 octets.
            limit = 74;
        }
        bytes_ += utf8.mid(start) + "\r\n";
    }

    VCardVersion version_;
    QByteArray bytes_;
};

QByteArray PngBytes(const QImage& picture) {
    QByteArray png;
    {
        // The buffer writes into png and is closed at the end of this block, before png is
        // returned.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    return png;
}

}  // namespace

std::pair<QString, QString> FamilyAndGivenName(const QString& name) {
    const qsizetype space = name.indexOf(kIdeographicSpace);
    if (space < 0) return {name, QString()};
    return {name.first(space), name.sliced(space + 1)};
}

VCardContact RecordFromVCard(const VCard& card, int readingField) {
    return ContactBuilder(card, readingField).build();
}

QByteArray VCardOfRecord(const Record& record, const QImage& picture, int readingField,
                         VCardVersion version) {
    const auto& fields = record.fields;
    const bool v30 = version == VCardVersion::V30;
    CardWriter card(version);
    card.addRaw("BEGIN:VCARD");
    card.addRaw(v30 ? "VERSION:3.0" : "VERSION:2.1");
    const auto [family, given] = FamilyAndGivenName(fields[Record::Name1]);
    card.add(QStringLiteral("N"), Structured({family, given, QString(), QString(), QString()}));
    card.add(QStringLiteral("FN"), EscapeText(fields[Record::Name1]));
    // A reading kept in memo 1 is one of the memo's lines and leaves with NOTE, so it gets no
    // property of its own.
    if (readingField != Record::Memo1 && !fields[readingField].isEmpty()) {
        const auto [readingFamily, readingGiven] = FamilyAndGivenName(fields[readingField]);
        if (v30) {
            card.add(QStringLiteral("X-PHONETIC-LAST-NAME"), EscapeText(readingFamily));
            card.add(QStringLiteral("X-PHONETIC-FIRST-NAME"), EscapeText(readingGiven));
        } else {
            card.add(QStringLiteral("SOUND;X-IRMC-N"),
                     Structured({readingFamily, readingGiven, QString(), QString(), QString()}));
        }
    }
    card.add(QStringLiteral("ORG"), EscapeText(fields[Record::Company]));
    // The check is needed because the structured value would be written even with all its parts
    // empty. Address 2 goes to the extended address and address 1 whole to the street, which
    // AddressOf() reads back into the same two lines.
    if (!fields[Record::PostalCode].isEmpty() || !fields[Record::Address1].isEmpty() ||
        !fields[Record::Address2].isEmpty())
        card.add(v30 ? QStringLiteral("ADR;TYPE=HOME") : QStringLiteral("ADR;HOME"),
                 Structured({QString(), fields[Record::Address2], fields[Record::Address1],
                             QString(), QString(), fields[Record::PostalCode], QString()}));
    card.add(QStringLiteral("TEL"), EscapeText(fields[Record::Phone1]));
    card.add(QStringLiteral("TEL"), EscapeText(fields[Record::Phone2]));
    card.add(v30 ? QStringLiteral("EMAIL;TYPE=INTERNET") : QStringLiteral("EMAIL;INTERNET"),
             EscapeText(fields[Record::MailAddress]));
    card.add(QStringLiteral("URL"), EscapeText(fields[Record::WebAddress]));
    QString memo = fields[Record::Memo1];
    if (!fields[Record::Memo2].isEmpty())
        memo += kCrLf + store::kMemo2Marker + kCrLf + fields[Record::Memo2];
    card.add(QStringLiteral("NOTE"), EscapeText(memo));
    for (const auto& [name, field] : RecordFieldProperties()) {
        // The field with the reading has already been written as a phonetic property above;
        // writing it here as well would give it twice.
        if (field != readingField)
            card.add(kRecordFieldPropertyPrefix + name, EscapeText(fields[field]));
    }
    if (!picture.isNull()) card.addPicture(PngBytes(picture));
    card.addRaw("END:VCARD");
    return card.bytes();
}

}  // namespace converter
