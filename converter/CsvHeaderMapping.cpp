/*
 * Recognises the columns of a CSV contact list by their header names and turns its rows into
 * records. The header goes first: each name is reduced to a key, matched to a role, and kept in a
 * HeaderMapping in column order. That mapping is then handed back in with each row, whose cells
 * are gathered by role, ranked where several compete for one field, and placed; what finds no
 * field of its own goes to the memo. The text that tells the user which column goes where is built
 * from the same mapping, so its rules have to follow those of the row conversion.
 */
#include "converter/CsvHeaderMapping.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

#include "converter/ContactFields.h"
#include "converter/CsvLayout.h"
#include "store/RecordFile.h"

namespace converter {
namespace {

using store::Record;

// A header name without spaces, in lower case: "E-mail 1 - Value" is "e-mail1-value".
QString Normalized(const QString& name) {
    // The tables and word lists below are compared with this key, so their entries have to be in
    // lower case and without spaces; an entry such as "postal code" would never match.
    QString key;
    for (QChar c : name.trimmed()) {
        if (!c.isSpace()) key += c.toLower();
    }
    return key;
}

bool Contains(const QString& key, std::initializer_list<const char16_t*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](const char16_t* word) { return key.contains(QStringView(word)); });
}

int PhoneRank(const QString& key) {
    // The fax and pager words are tested first because such names often hold a place word too:
    // "Business Fax" is 2, not 1. "Business Phone" is 1 and "Home Phone" or "Mobile Phone" 0.
    // Lower ranks take the phone fields first.
    if (Contains(key, {u"fax", u"pager", u"ファックス", u"ポケットベル"})) return 2;
    if (Contains(key, {u"business", u"company", u"other", u"car", u"会社", u"勤務先", u"その他",
                       u"自動車"}))
        return 1;
    return 0;
}

// Google's numbered columns: "Phone 1 - Value", "Address 2 - City", "Organization 1 - Name".
MappedColumn NumberedColumn(const QString& kind, const QString& number, const QString& part) {
    MappedColumn column;
    // The type of an address is kept, since it decides which address comes first; the type of a
    // phone, mail or web column becomes a plain label, whose cells are dropped.
    if (part == u"type" || part == u"label") {
        column.role = kind == u"address" ? ColumnRole::AddressKind : ColumnRole::Label;
        column.address = number;
        return column;
    }
    if (kind == u"e-mail" && part == u"value") column.role = ColumnRole::Email;
    if (kind == u"phone" && part == u"value") column.role = ColumnRole::Phone;
    if (kind == u"website" && part == u"value") column.role = ColumnRole::Web;
    if (kind == u"organization") {
        if (part == u"name") column.role = ColumnRole::Company;
        if (part == u"title") column.role = ColumnRole::JobTitle;
        if (part == u"department") column.role = ColumnRole::Department;
    }
    if (kind == u"address") {
        static const std::map<QString, ColumnRole> parts{
            {QStringLiteral("formatted"), ColumnRole::FormattedAddress},
            {QStringLiteral("street"), ColumnRole::Street},
            {QStringLiteral("city"), ColumnRole::City},
            {QStringLiteral("pobox"), ColumnRole::PoBox},
            {QStringLiteral("region"), ColumnRole::Region},
            {QStringLiteral("postalcode"), ColumnRole::PostalCode},
            {QStringLiteral("country"), ColumnRole::Country},
            {QStringLiteral("extendedaddress"), ColumnRole::ExtendedAddress},
        };
        if (const auto found = parts.find(part); found != parts.end()) column.role = found->second;
        // The number ties the columns of one address together: "Address 2 - City" and "Address 2 -
        // Type" both carry "2" and meet in one AddressParts when a row is read.
        column.address = number;
    }
    return column;
}

// Outlook's address columns: "Home Street", "Business Postal Code", "勤務先郵便番号", ….
std::optional<MappedColumn> OutlookAddressColumn(const QString& key) {
    // The second text is the address id. AddressRank knows these three ids by name; they cannot
    // clash with the numbered columns, whose ids are digits.
    static const std::pair<const char16_t*, const char16_t*> kinds[] = {
        {u"home", u"home"}, {u"business", u"work"}, {u"other", u"other"},
        {u"自宅", u"home"}, {u"勤務先", u"work"},   {u"その他", u"other"},
    };
    static const std::pair<const char16_t*, ColumnRole> parts[] = {
        {u"street2", ColumnRole::ExtendedAddress},
        {u"street3", ColumnRole::ExtendedAddress},
        {u"street", ColumnRole::Street},
        {u"city", ColumnRole::City},
        {u"state", ColumnRole::Region},
        {u"postalcode", ColumnRole::PostalCode},
        {u"country/region", ColumnRole::Country},
        {u"country", ColumnRole::Country},
        {u"pobox", ColumnRole::PoBox},
        {u"番地2", ColumnRole::ExtendedAddress},
        {u"番地3", ColumnRole::ExtendedAddress},
        {u"番地", ColumnRole::Street},
        {u"市区町村", ColumnRole::City},
        {u"都道府県", ColumnRole::Region},
        {u"郵便番号", ColumnRole::PostalCode},
        {u"国/地域", ColumnRole::Country},
        {u"国", ColumnRole::Country},
        {u"私書箱", ColumnRole::PoBox},
    };
    for (const auto& [prefix, address] : kinds) {
        if (!key.startsWith(QStringView(prefix))) continue;
        const QString part = key.sliced(QStringView(prefix).size());
        for (const auto& [name, role] : parts) {
            // The rest of the key must equal a part name whole, so the order of the table does not
            // matter and "street2" is not taken for "street". "Business Postal Code" leaves
            // "postalcode" and gives PostalCode for "work"; "Home Phone" leaves "phone", matches
            // nothing and goes on to the later tests in ColumnOf.
            if (part == QStringView(name))
                return MappedColumn{QString(), role, QString::fromUtf16(address), 0};
        }
    }
    return std::nullopt;
}

MappedColumn ColumnOf(const QString& name) {
    const QString key = Normalized(name);
    // Works on the normalized key: "Phone 1 - Value" is "phone1-value" and yields "phone", "1" and
    // "value". "E-mail 2 Address" has no hyphen after its number, so it falls through to the mail
    // test at the end.
    static const QRegularExpression numbered(
        QStringLiteral("^(e-mail|phone|address|organization|website)(\\d+)-(.+)$"));
    MappedColumn column;
    if (const QRegularExpressionMatch match = numbered.match(key); match.hasMatch()) {
        column = NumberedColumn(match.captured(1), match.captured(2), match.captured(3));
    } else if (std::optional<MappedColumn> address = OutlookAddressColumn(key)) {
        column = *address;
    } else {
        static const std::map<QString, ColumnRole> single{
            {QStringLiteral("name"), ColumnRole::FullName},
            {QStringLiteral("displayname"), ColumnRole::FullName},
            {QStringLiteral("givenname"), ColumnRole::GivenName},
            {QStringLiteral("firstname"), ColumnRole::GivenName},
            {QStringLiteral("名"), ColumnRole::GivenName},
            {QStringLiteral("familyname"), ColumnRole::FamilyName},
            {QStringLiteral("lastname"), ColumnRole::FamilyName},
            {QStringLiteral("姓"), ColumnRole::FamilyName},
            {QStringLiteral("additionalname"), ColumnRole::MiddleName},
            {QStringLiteral("middlename"), ColumnRole::MiddleName},
            {QStringLiteral("ミドルネーム"), ColumnRole::MiddleName},
            {QStringLiteral("givennameyomi"), ColumnRole::ReadingGiven},
            {QStringLiteral("phoneticfirstname"), ColumnRole::ReadingGiven},
            {QStringLiteral("familynameyomi"), ColumnRole::ReadingFamily},
            {QStringLiteral("phoneticlastname"), ColumnRole::ReadingFamily},
            {QStringLiteral("additionalnameyomi"), ColumnRole::ReadingGiven},
            {QStringLiteral("phoneticmiddlename"), ColumnRole::ReadingGiven},
            {QStringLiteral("yominame"), ColumnRole::ReadingFull},
            {QStringLiteral("company"), ColumnRole::Company},
            {QStringLiteral("organizationname"), ColumnRole::Company},
            {QStringLiteral("会社名"), ColumnRole::Company},
            {QStringLiteral("department"), ColumnRole::Department},
            {QStringLiteral("organizationdepartment"), ColumnRole::Department},
            {QStringLiteral("部署"), ColumnRole::Department},
            {QStringLiteral("jobtitle"), ColumnRole::JobTitle},
            {QStringLiteral("organizationtitle"), ColumnRole::JobTitle},
            {QStringLiteral("役職"), ColumnRole::JobTitle},
            {QStringLiteral("notes"), ColumnRole::Notes},
            {QStringLiteral("メモ"), ColumnRole::Notes},
            {QStringLiteral("webpage"), ColumnRole::Web},
            {QStringLiteral("webページ"), ColumnRole::Web},
        };
        // Whole names are looked up before the word tests, which look for parts of a name:
        // "phoneticfirstname" contains "phone" and would otherwise become a phone column.
        if (const auto found = single.find(key); found != single.end()) {
            column.role = found->second;
        } else if (Contains(key, {u"ふりがな", u"フリガナ", u"よみ", u"ヨミ"})) {
            // "姓 (ふりがな)", "フリガナ(名)", …
            if (key.contains(u'姓'))
                column.role = ColumnRole::ReadingFamily;
            else if (key.contains(u'名'))
                column.role = ColumnRole::ReadingGiven;
        } else if (Contains(key, {u"phone", u"fax", u"pager", u"電話", u"ファックス",
                                  u"ポケットベル"})) {
            column.role = ColumnRole::Phone;
            column.rank = PhoneRank(key);
        } else if (key.startsWith(u"e-mail") || key.startsWith(u"電子メール")) {
            // "E-mail Address" and "E-mail 2 Address" hold addresses; companions such as "E-mail
            // Type" or "E-mail Display Name" become labels, so their cells do not take the mail
            // field.
            const bool address = key.endsWith(u"address") || key.endsWith(u"アドレス");
            column.role = address ? ColumnRole::Email : ColumnRole::Label;
        }
    }
    // Set last, because the branches above replace the whole column. The name is kept as the file
    // spells it, for the memo lines and the summary.
    column.name = name.trimmed();
    return column;
}

bool IsNameRole(ColumnRole role) {
    return role == ColumnRole::FamilyName || role == ColumnRole::GivenName ||
           role == ColumnRole::FullName;
}

QString KindRankText(const QString& kind) {
    // Gives a digit that AddressRank turns into a number: home 0, work 2, and 1 for anything else,
    // an empty kind included.
    const QString key = Normalized(kind);
    if (Contains(key, {u"home", u"自宅"})) return QStringLiteral("0");
    if (Contains(key, {u"work", u"business", u"勤務先", u"会社"})) return QStringLiteral("2");
    return QStringLiteral("1");
}

struct AddressParts {
    QString kind;  // what the row's type column says, or the kind of Outlook's columns
    std::map<ColumnRole, QStringList> parts;
    // Looks at the parts alone: a row with a type cell but no address text has an entry, yet no
    // address.
    bool filled() const { return !parts.empty(); }
    // Several cells of one role, such as "Street 2" and "Street 3", are joined in column order.
    // The lookup does not insert, so asking for a missing part cannot make an address count as
    // filled.
    QString part(ColumnRole role) const {
        const auto found = parts.find(role);
        return found == parts.end() ? QString() : found->second.join(u' ');
    }
};

int AddressRank(const QString& id, const AddressParts& address) {
    // The named ids carry their rank themselves; a numbered address is ranked by what its type
    // cell says in this row, so the order can differ from row to row.
    if (id == u"home") return 0;
    if (id == u"work") return 2;
    if (id == u"other") return 1;
    return KindRankText(address.kind).toInt();
}

// The field a column goes to in the summary; -1 for none (labels).
int SummaryField(const MappedColumn& column, int readingField) {
    // Mirrors where RecordFromMappedRow puts each role. A new role needs a case here too, or it
    // falls through to -1 and is missing from the summary.
    switch (column.role) {
        case ColumnRole::FamilyName:
        case ColumnRole::GivenName:
        case ColumnRole::MiddleName:
        case ColumnRole::FullName:
            return Record::Name1;
        case ColumnRole::ReadingFamily:
        case ColumnRole::ReadingGiven:
        case ColumnRole::ReadingFull:
            return readingField;
        case ColumnRole::Company:
        case ColumnRole::Department:
        case ColumnRole::JobTitle:
            return Record::Company;
        case ColumnRole::PostalCode:
            return Record::PostalCode;
        case ColumnRole::Region:
        case ColumnRole::City:
        case ColumnRole::Street:
        case ColumnRole::FormattedAddress:
            return Record::Address1;
        case ColumnRole::ExtendedAddress:
        case ColumnRole::PoBox:
            return Record::Address2;
        case ColumnRole::Email:
            return Record::MailAddress;
        case ColumnRole::Web:
            return Record::WebAddress;
        case ColumnRole::Country:
        case ColumnRole::Notes:
        case ColumnRole::Other:
            return Record::Memo1;
        case ColumnRole::Phone:  // by its rank, see MappingSummary
        case ColumnRole::AddressKind:
        case ColumnRole::Label:
            break;
    }
    return -1;
}

}  // namespace

std::optional<HeaderMapping> MappingOfHeader(const QStringList& header) {
    // The converter's own header, and rows of data, keep the columns by position.
    const QString ownName = header.value(Record::Name1);
    if (ownName.contains(QStringLiteral("氏名")) || ownName.contains(QStringLiteral("名前")))
        return std::nullopt;
    HeaderMapping mapping;
    bool named = false;
    int known = 0;
    for (const QString& name : header) {
        MappedColumn column = ColumnOf(name);
        named = named || IsNameRole(column.role);
        if (column.role != ColumnRole::Other) ++known;
        // Columns of unknown meaning are added too: RecordFromMappedRow pairs columns and cells by
        // index, and a gap would shift the cells after it.
        mapping.columns.append(std::move(column));
    }
    // One recognised name could be chance in a row of data, so two columns must be known and one
    // of them must be a name. "First Name" with "Last Name" passes; "Company" with "Home Phone"
    // does not, having no name column.
    if (!named || known < 2) return std::nullopt;
    return mapping;
}

Record RecordFromMappedRow(const HeaderMapping& mapping, const QStringList& cells,
                           int readingField) {
    Record record;
    std::map<ColumnRole, QStringList> values;
    // Ordered by id as text, so "10" comes before "2"; addresses of equal rank keep this order.
    std::map<QString, AddressParts> addresses;
    QList<std::pair<int, QString>> phones;
    QStringList emails, webs, notes, others;
    for (qsizetype i = 0; i < mapping.columns.size(); ++i) {
        const MappedColumn& column = mapping.columns[i];
        const QString cell = CrLfBreaks(cells.value(i)).trimmed();
        // A row shorter than the header gives empty texts here. Skipping them keeps an empty phone
        // cell from using up a phone field and an empty address cell from making an address.
        if (cell.isEmpty()) continue;
        switch (column.role) {
            case ColumnRole::AddressKind:
                addresses[column.address].kind = cell;
                break;
            case ColumnRole::Label:
                break;
            case ColumnRole::PostalCode:
            case ColumnRole::Region:
            case ColumnRole::City:
            case ColumnRole::Street:
            case ColumnRole::ExtendedAddress:
            case ColumnRole::PoBox:
            case ColumnRole::Country:
            case ColumnRole::FormattedAddress:
                addresses[column.address].parts[column.role].append(cell);
                break;
            case ColumnRole::Phone:
                phones.append({column.rank, cell});
                break;
            case ColumnRole::Email:
                emails.append(cell);
                break;
            case ColumnRole::Web:
                webs.append(cell);
                break;
            case ColumnRole::Notes:
                notes.append(cell);
                break;
            case ColumnRole::Other:
                others.append(column.name + QStringLiteral(": ") + cell);
                break;
            // The name, reading and company roles gather here. A new role without a case of its
            // own also lands here and is lost unless it is read from `values` below.
            default:
                values[column.role].append(cell);
                break;
        }
    }
    const auto value = [&](ColumnRole role) { return values[role].join(u' '); };
    QString given = JoinAddressParts({value(ColumnRole::GivenName), value(ColumnRole::MiddleName)});
    QString name = JoinedName(value(ColumnRole::FamilyName), given);
    // The full name is a fallback: it is used when family, given and middle name yield nothing,
    // and otherwise dropped.
    record.fields[Record::Name1] = name.isEmpty() ? value(ColumnRole::FullName) : name;
    QStringList company{value(ColumnRole::Company), value(ColumnRole::Department),
                        value(ColumnRole::JobTitle)};
    // Empty parts go before the join, so that department "Sales" and title "Manager" without a
    // company give "Sales Manager" with no leading space.
    company.removeAll(QString());
    record.fields[Record::Company] = company.join(u' ');

    // The sort is stable, so phones of one rank stay in column order. Business Fax (2), Business
    // Phone (1), Home Phone (0), Mobile Phone (0) become Home, Mobile, Business, Fax: the first
    // two fill the phone fields, the others go to the memo.
    std::stable_sort(phones.begin(), phones.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (qsizetype i = 0; i < phones.size(); ++i) {
        if (i < 2)
            record.fields[Record::Phone1 + i] = phones[i].second;
        else
            others.append(QStringLiteral("電話: ") + phones[i].second);
    }
    record.fields[Record::MailAddress] = emails.value(0);
    for (qsizetype i = 1; i < emails.size(); ++i)
        others.append(QStringLiteral("メール: ") + emails[i]);
    record.fields[Record::WebAddress] = webs.value(0);
    for (qsizetype i = 1; i < webs.size(); ++i) others.append(QStringLiteral("URL: ") + webs[i]);

    // The pointers lead into `addresses`, which must not lose entries from here on.
    QList<std::pair<QString, const AddressParts*>> filled;
    for (const auto& [id, address] : addresses) {
        if (address.filled()) filled.append({id, &address});
    }
    // Home comes first, then other, then work. With "1" of type "Work" and "2" of type "Home",
    // address 2 takes the record's address fields and address 1 goes to the memo.
    std::stable_sort(filled.begin(), filled.end(), [](const auto& a, const auto& b) {
        return AddressRank(a.first, *a.second) < AddressRank(b.first, *b.second);
    });
    for (qsizetype i = 0; i < filled.size(); ++i) {
        const AddressParts& address = *filled[i].second;
        QString line1 =
            JoinAddressParts({address.part(ColumnRole::Region), address.part(ColumnRole::City),
                              address.part(ColumnRole::Street)});
        // The formatted text stands in when region, city and street are all missing; using it
        // beside them would repeat the address.
        if (line1.isEmpty())
            line1 = store::SingleLineText(address.part(ColumnRole::FormattedAddress));
        const QString line2 = JoinAddressParts(
            {address.part(ColumnRole::PoBox), address.part(ColumnRole::ExtendedAddress)});
        const QString postalCode = PostalCodeForm(address.part(ColumnRole::PostalCode));
        const QString country = address.part(ColumnRole::Country);
        // The record has fields for one address and none for a country, so the country becomes a
        // memo line and each later address is packed into one line of its own.
        if (i == 0) {
            record.fields[Record::PostalCode] = postalCode;
            record.fields[Record::Address1] = line1;
            record.fields[Record::Address2] = line2;
            if (!country.isEmpty()) others.append(QStringLiteral("国: ") + country);
            continue;
        }
        QStringList shown;
        if (!postalCode.isEmpty()) shown.append(u'〒' + postalCode);
        shown << line1 << line2 << country;
        shown.removeAll(QString());
        others.append(QStringLiteral("住所: ") + shown.join(u' '));
    }

    QString reading = JoinedName(value(ColumnRole::ReadingFamily), value(ColumnRole::ReadingGiven));
    if (reading.isEmpty()) reading = value(ColumnRole::ReadingFull);
    QStringList memo = notes;
    // Is handed `others`, which therefore joins the memo after this call. The user's own notes
    // stay at the top.
    PlaceReading(record, readingField, reading, others);
    memo += others;
    record.fields[Record::Memo1] = memo.join(QStringLiteral("\r\n"));
    // Comes last, when the fields above have been filled.
    MakeSingleLineFields(record);
    return record;
}

QString MappingSummary(const HeaderMapping& mapping, int readingField,
                       const QString& readingFieldName) {
    std::map<int, QStringList> byField;
    QList<const MappedColumn*> phones;
    for (const MappedColumn& column : mapping.columns) {
        // SummaryField gives -1 for a phone, as its place depends on the other phones; they are
        // collected here and placed after ranking.
        if (column.role == ColumnRole::Phone) phones.append(&column);
        const int field = SummaryField(column, readingField);
        if (field >= 0 && !column.name.isEmpty()) byField[field].append(column.name);
    }
    // The phones of a row whose phone cells are all filled.
    std::stable_sort(
        phones.begin(), phones.end(),
        [](const MappedColumn* a, const MappedColumn* b) { return a->rank < b->rank; });
    // Same rule as in RecordFromMappedRow. A row with empty phone cells can differ, since there
    // the next filled phone moves up.
    for (qsizetype i = 0; i < phones.size(); ++i)
        byField[i < 2 ? Record::Phone1 + int(i) : int(Record::Memo1)].append(phones[i]->name);
    QStringList parts;
    // The map is ordered by field number, so the summary follows the order of the record's fields,
    // not that of the file's columns.
    for (const auto& [field, names] : byField) {
        QString target = ColumnNames().value(field);
        if (field == readingField) target = readingFieldName;
        // Tested last, so this name wins for the memo. With the phones Home Phone, Business Phone
        // and Business Fax, the entry for the memo reads "Business Fax→メモ１".
        if (field == Record::Memo1) target = QStringLiteral("メモ１");
        parts.append(names.join(u'・') + u'→' + target);
    }
    return QStringLiteral("列の対応: ") + parts.join(QStringLiteral("、"));
}

}  // namespace converter
