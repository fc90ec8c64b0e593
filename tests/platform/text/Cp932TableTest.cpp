#include <gtest/gtest.h>

#include <QList>
#include <QSet>
#include <QStringList>

#include "platform/text/Cp932.h"
#include "tests/platform/text/Cp932TableFixture.h"

using platform::text::DecodeCp932;
using platform::text::EncodeCp932;
using testsupport::Cp932Table;
using testsupport::Cp932TableEntry;

namespace {

QString Hex(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex().toUpper()); }

QString Hex(const QString& text) {
    QStringList units;
    for (QChar unit : text) units.append(QString::number(unit.unicode(), 16).toUpper());
    return units.join(u' ');
}

QString Mismatch(const QString& input, const QString& result, const QString& expected) {
    return QStringLiteral("%1 gives %2 not %3").arg(input, result, expected);
}

// Joins the mismatches into one failure message, so that a broken table shows every code.
QString Report(const QStringList& mismatches) {
    return QStringLiteral("%1 mismatches: %2").arg(mismatches.size()).arg(mismatches.join(u", "));
}

}  // namespace

TEST(Cp932Table, EveryCodeDecodesToItsCharacter) {
    ASSERT_GT(Cp932Table().size(), 9000);
    QStringList mismatches;
    QByteArray allCodes;
    QString allCharacters;
    for (const Cp932TableEntry& entry : Cp932Table()) {
        if (entry.code.isEmpty()) continue;
        const QString expected = QString::fromUcs4(&entry.character, 1);
        const QString decoded = DecodeCp932(entry.code);
        if (decoded != expected)
            mismatches.append(Mismatch(Hex(entry.code), Hex(decoded), Hex(expected)));
        allCodes += entry.code;
        allCharacters += expected;
    }
    EXPECT_TRUE(mismatches.isEmpty()) << Report(mismatches).toStdString();
    // One long text decodes as its codes one by one: no code swallows the next.
    EXPECT_EQ(DecodeCp932(allCodes), allCharacters);
    // A text that starts with an unassigned code is decoded past it the same way (where the
    // decoder's table holds only valid codes, such a text takes the converter's slower path).
    EXPECT_EQ(DecodeCp932("\x85\x40" + allCodes), u'\uFFFD' + allCharacters);
}

TEST(Cp932Table, EveryCharacterEncodesToItsCode) {
    QStringList mismatches;
    for (const Cp932TableEntry& entry : Cp932Table()) {
        const QString character = QString::fromUcs4(&entry.character, 1);
        const auto encoding = EncodeCp932(character);
        if (encoding.bytes != entry.encoded || !encoding.unmappable.isEmpty())
            mismatches.append(Mismatch(Hex(character), Hex(encoding.bytes), Hex(entry.encoded)));
    }
    EXPECT_TRUE(mismatches.isEmpty()) << Report(mismatches).toStdString();
}

TEST(Cp932Table, EveryOtherCharacterIsReportedAsUnmappable) {
    QSet<char32_t> inTable;
    for (const Cp932TableEntry& entry : Cp932Table()) inTable.insert(entry.character);
    QString others;
    for (char32_t point = 0; point < 0x10000; ++point) {
        // U+F86F is among them although ICU alone would write it as 0x8782, which reads back
        // as "№".
        if (!inTable.contains(point) && !QChar::isSurrogate(point))
            others.append(QChar(static_cast<char16_t>(point)));
    }
    others.append(QString::fromUcs4(U"\U00020B9F\U0001F600"));
    const auto encoding = EncodeCp932(others);
    EXPECT_EQ(encoding.bytes, QByteArray(others.size() - 2, '?'));
    EXPECT_EQ(encoding.unmappable.size(), others.size() - 2);
}
