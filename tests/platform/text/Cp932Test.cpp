#include <gtest/gtest.h>

#include "platform/text/Cp932.h"

using platform::text::DecodeCp932;
using platform::text::EncodeCp932;
using platform::text::StorableCp932Text;
using platform::text::UnmappableCharacter;

TEST(Cp932, BackslashAndWaveDashFollowTheWindowsTable) {
    EXPECT_EQ(DecodeCp932("\x5c\x81\x60"), QStringLiteral("\\～"));
    EXPECT_EQ(EncodeCp932(u"\\～").bytes, QByteArray("\x5c\x81\x60"));
    EXPECT_EQ(DecodeCp932("\xb6\xde"), QStringLiteral("ｶﾞ"));
}

TEST(Cp932, InvalidBytesDecodeToReplacementCharacters) {
    // A lead byte with an invalid trail, a lone lead byte at the end, an unassigned byte.
    const QString decoded =
        DecodeCp932(QByteArray("A\x81\x20"
                               "B\xa0"
                               "C\x81",
                               7));
    EXPECT_TRUE(decoded.startsWith(u'A'));
    EXPECT_TRUE(decoded.contains(u'B'));
    EXPECT_TRUE(decoded.contains(u'C'));
    EXPECT_TRUE(decoded.endsWith(QChar(0xFFFD)));
    EXPECT_FALSE(decoded.contains(QChar(0x1A)));
}

TEST(Cp932, UnmappableCharactersAreWrittenAsQuestionMarksAndReported) {
    // U+00E9, U+1F600 (a surrogate pair) and a lone surrogate.
    const QString text =
        QStringLiteral("a\u00e9b") + QString::fromUcs4(U"\U0001F600") + u'c' + QChar(0xD800) + u'd';
    const auto encoding = EncodeCp932(text);
    EXPECT_EQ(encoding.bytes, QByteArray("a?b?c?d"));
    EXPECT_EQ(encoding.unmappable,
              (QList<UnmappableCharacter>{{1, U'\u00e9'}, {3, U'\U0001F600'}, {6, 0xD800}}));

    QList<UnmappableCharacter> replaced;
    EXPECT_EQ(StorableCp932Text(u"山田\u00e9", &replaced), QStringLiteral("山田?"));
    EXPECT_EQ(replaced.size(), 1);
    EXPECT_EQ(StorableCp932Text(u"山田太郎"), QStringLiteral("山田太郎"));
}
