/*
 * Checks the order SortedListCollator gives to list entries: padding counts, letter case does not,
 * and kana type and width matter only between texts that are otherwise equal. The expected orders
 * are mostly tested by sorting a reversed copy, and the last test compares sort keys with
 * compare() for every pair of a mixed list.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/text/SortedListCollator.h"

using platform::text::SortedListCollator;

namespace {

// Sorts the texts given in reverse order and returns them.
QStringList SortedFromReverse(QStringList texts) {
    // Reversing first means that a sort that does nothing fails. This suits only lists without
    // ties, as a stable sort would leave equal texts reversed.
    std::reverse(texts.begin(), texts.end());
    SortedListCollator().sort(texts);
    return texts;
}

int Sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

TEST(SortedListCollator, PaddedKeysSortByTheirCharacters) {
    // Sort-list entries: a key of ten characters, "●" and the file name.
    const QStringList numeric{u"          ●□  empty"_qs, u"         5●□  five"_qs,
                              u"        10●□  ten"_qs, u"       100●□  hundred"_qs};
    // With keys aligned to the right, a space sorts before a digit, so 5, 10 and 100 come out in
    // numeric order.
    EXPECT_EQ(SortedFromReverse(numeric), numeric);
    const QStringList text{u"          ●□  empty"_qs, u"10        ●□  ten"_qs,
                           u"100       ●□  hundred"_qs, u"5         ●□  five"_qs};
    // Aligned to the left, the first character decides, so 10 and 100 precede 5.
    EXPECT_EQ(SortedFromReverse(text), text);
}

TEST(SortedListCollator, LetterCaseIsIgnoredAndTheFileNameDecides) {
    SortedListCollator collator;
    EXPECT_EQ(collator.compare(u"abc", u"ABC"), 0);
    EXPECT_EQ(collator.compare(u"ａｂｃ", u"ＡＢＣ"), 0);
    EXPECT_EQ(collator.sortKey(u"Yamada"), collator.sortKey(u"yAMADA"));
    // (How the marks "■" and "□" rank against letters differs between systems' collations, so
    // the entries whose keys tie carry the same mark.)
    const QStringList entries{u"ABC       ●□  Kato"_qs, u"abc       ●□  Ueda"_qs,
                              u"abd       ●■  Abe"_qs};
    EXPECT_EQ(SortedFromReverse(entries), entries);

    // Texts that differ in case alone keep their order.
    QStringList equal{u"ABC"_qs, u"abc"_qs, u"Abc"_qs};
    // Sorted as written, not reversed: all three compare equal, so only a stable sort leaves them
    // in place.
    collator.sort(equal);
    EXPECT_EQ(equal, (QStringList{u"ABC"_qs, u"abc"_qs, u"Abc"_qs}));
}

TEST(SortedListCollator, KanaSortInTheirOrderWithKanaTypeAndWidthBelowIt) {
    const QStringList kana{u"あ"_qs, u"ア"_qs, u"い"_qs, u"か"_qs,  u"カ"_qs,
                           u"ｶ"_qs,  u"が"_qs, u"き"_qs, u"山田"_qs};
    // Hiragana precedes katakana and full-width precedes half-width, yet all three forms of "か"
    // stand before "が", so voicing outweighs both.
    EXPECT_EQ(SortedFromReverse(kana), kana);
    const QStringList width{u"abc"_qs, u"ａｂｃ"_qs, u"abd"_qs};
    EXPECT_EQ(SortedFromReverse(width), width);
}

TEST(SortedListCollator, SortKeysOrderAsCompareDoes) {
    const QStringList texts{u""_qs,     u" "_qs,    u"0"_qs,    u"１"_qs, u"A"_qs,
                            u"a"_qs,    u"ａ"_qs,   u"Ｂ"_qs,   u"か"_qs, u"カ"_qs,
                            u"ｶﾞ"_qs,   u"ガ"_qs,   u"■"_qs,    u"□"_qs,  u"●"_qs,
                            u"山田"_qs, u"山本"_qs, u"ab c"_qs, u"abc"_qs};
    SortedListCollator collator;
    for (const QString& a : texts) {
        for (const QString& b : texts) {
            const QByteArray keyA = collator.sortKey(a);
            const QByteArray keyB = collator.sortKey(b);
            // Only the sign of compare() is set against the byte order of the keys. Each pair is
            // met in both orders and each text also meets itself, and "A" with "a" must give equal
            // keys.
            EXPECT_EQ(Sign(collator.compare(a, b)), (keyA > keyB) - (keyA < keyB))
                << a.toStdString() << " / " << b.toStdString();
        }
    }
}
