#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "platform/text/Cp932.h"

using platform::text::DecodeCp932;
using platform::text::EncodeCp932;
using platform::text::KeepsCp932Bytes;
using platform::text::StorableCp932Text;
using platform::text::UnmappableCharacter;

TEST(Cp932, BackslashAndWaveDashFollowTheWindowsTable) {
    EXPECT_EQ(DecodeCp932("\x5c\x81\x60"), QStringLiteral("\\～"));
    EXPECT_EQ(EncodeCp932(u"\\～").bytes, QByteArray("\x5c\x81\x60"));
    EXPECT_EQ(DecodeCp932("\xb6\xde"), QStringLiteral("ｶﾞ"));
}

TEST(Cp932, InvalidBytesDecodeToReplacementCharacters) {
    // A lead byte gives one U+FFFD with a trail byte outside the trail range (which is then read
    // as a character of its own), at the end of the text, or with a trail that has no character.
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"A\x81\x20"
         "B",
         QStringLiteral("A\uFFFD B")},
        {"A\x81", QStringLiteral("A\uFFFD")},
        {"\x81\x39", QStringLiteral("\uFFFD9")},
        {"\x81\x7F", QStringLiteral("\uFFFD\u007F")},
        {"\x81\x81\x40", QStringLiteral("\uFF1D@")},
        {"\x85\x40", QStringLiteral("\uFFFD")},
        {"\xEB\x40\xFC\xFC", QStringLiteral("\uFFFD\uFFFD")},
        // Windows decodes the single bytes 0x80, 0xA0 and 0xFD to 0xFF, which ICU's table leaves
        // out, and keeps the controls that ICU's table swaps.
        {"\x80\xA0\xFD\xFE\xFF", QStringLiteral("\u0080\uF8F0\uF8F1\uF8F2\uF8F3")},
        {"\x81\xFD", QStringLiteral("\uFFFD\uF8F1")},
        {QByteArray("\x1A\x1C\x7F", 3), QStringLiteral("\u001A\u001C\u007F")},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(DecodeCp932(testCase.bytes), testCase.text) << testCase.bytes.toHex(' ').data();
}

TEST(Cp932, ArbitraryBytesDecodeToAtMostOneCharacterEach) {
    QRandomGenerator random(932);
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes(random.bounded(1, 40), Qt::Uninitialized);
        for (char& byte : bytes) byte = static_cast<char>(random.bounded(256));
        const QString text = DecodeCp932(bytes);
        EXPECT_GE(text.size(), (bytes.size() + 1) / 2);
        EXPECT_LE(text.size(), bytes.size());
    }
}

TEST(Cp932, BytesAreKeptExactlyWhenDecodingAndEncodingGiveThemBack) {
    // Trail bytes that are ASCII ("ソ", "ポ", "表"), half-width katakana, the Windows single
    // bytes; then an unassigned code, a lead byte without its trail, a lead byte before a quote,
    // an NEC row 13 duplicate ("≒", written as 0x81E0), an NEC-selected IBM code (written as
    // its IBM code) and an IBM code Windows writes in row 13 ("Ⅰ").
    EXPECT_TRUE(KeepsCp932Bytes("\x83\x5C\x83\x7C\x95\x5C\xB6\xDE\x80\xA0\xFD\"#$%&,\r\n"));
    EXPECT_TRUE(KeepsCp932Bytes(""));
    for (const QByteArray bytes :
         {"\x85\x40", "A\x82", "\x82\"", "\x87\x90", "\xED\x40", "\xFA\x4A"})
        EXPECT_FALSE(KeepsCp932Bytes(bytes)) << bytes.toHex(' ').data();

    // Any mix of such bytes: kept exactly when the round trip gives them back.
    QRandomGenerator random(932);
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        for (int piece = random.bounded(1, 12); piece > 0; --piece) {
            switch (random.bounded(4)) {
                case 0:
                    bytes += char(random.bounded(0x20, 0x7F));
                    break;
                case 1:
                    bytes += char(random.bounded(0xA1, 0xE0));
                    break;
                case 2:
                    bytes += char(random.bounded(0x81, 0xFD));
                    bytes += char(random.bounded(0x40, 0xFD));
                    break;
                default:
                    bytes += char(random.bounded(256));
            }
        }
        EXPECT_EQ(KeepsCp932Bytes(bytes), EncodeCp932(DecodeCp932(bytes)).bytes == bytes)
            << bytes.toHex(' ').data();
    }
}

TEST(Cp932, UnmappableCharactersAreWrittenAsQuestionMarksAndReported) {
    // U+00E9, U+1F600 (a surrogate pair), a lone surrogate and a zero-width space (which ICU's
    // own callbacks would drop without a trace).
    const QString text = QStringLiteral("a\u00e9b") + QString::fromUcs4(U"\U0001F600") + u'c' +
                         QChar(0xD800) + u'd' + QChar(0x200B);
    const auto encoding = EncodeCp932(text);
    EXPECT_EQ(encoding.bytes, QByteArray("a?b?c?d?"));
    EXPECT_EQ(
        encoding.unmappable,
        (QList<UnmappableCharacter>{{1, U'\u00e9'}, {3, U'\U0001F600'}, {6, 0xD800}, {8, 0x200B}}));

    // U+F86F would come back as "№".
    EXPECT_EQ(EncodeCp932(u"No\uF86F1").bytes, QByteArray("No?1"));
    EXPECT_EQ(EncodeCp932(u"No\uF86F1").unmappable, (QList<UnmappableCharacter>{{2, 0xF86F}}));

    QList<UnmappableCharacter> replaced;
    EXPECT_EQ(StorableCp932Text(u"山田\u00e9", &replaced), QStringLiteral("山田?"));
    EXPECT_EQ(replaced.size(), 1);
    EXPECT_EQ(StorableCp932Text(u"山田太郎"), QStringLiteral("山田太郎"));
}
