#include <gtest/gtest.h>

#include <QStringList>

#include <string>

#include "platform/text/CharacterForms.h"
#include "platform/text/Cp932.h"
#include "tests/platform/text/Cp932TableFixture.h"

using namespace platform::text;

namespace {

struct FormCase {
    QString text;
    QString halfWidth;
    QString lowerCase;
    QString upperCase;
    QString hiragana;
    QString katakana;
    QString fullWidth;
    QString properCase;
};

// The locale's conversions, case by case, in the order text, half-width, lower case, upper case,
// hiragana, katakana, full-width, proper case; an empty expectation means the form leaves the
// text as it is.
const FormCase kFormCases[] = {
    {u"ａｂｃ　ＡＢＣ　１２３"_qs,
     u"abc ABC 123"_qs,
     u"ａｂｃ　ａｂｃ　１２３"_qs,
     u"ＡＢＣ　ＡＢＣ　１２３"_qs,
     {},
     {},
     {},
     u"Ａｂｃ　Ａｂｃ　１２３"_qs},
    {u"abc ABC 123"_qs,
     {},
     u"abc abc 123"_qs,
     u"ABC ABC 123"_qs,
     {},
     {},
     u"ａｂｃ　ＡＢＣ　１２３"_qs,
     u"Abc Abc 123"_qs},
    // Voiced half-width letters compose; ICU's "ヷ" and "ヺ" and combining marks are not
    // code page 932, so "ﾜﾞ", "ｦﾞ" and marks that do not compose give the spacing marks.
    {u"ｶﾞﾊﾟｳﾞｱﾜﾞｦﾞｶﾟﾞﾟ"_qs, {}, {}, {}, {}, {}, u"ガパヴアワ゛ヲ゛カ゜゛゜"_qs, {}},
    {u"ガパヴアワ゛カ゜ヵヶヮヰヱ"_qs,
     u"ｶﾞﾊﾟｳﾞｱﾜﾞｶﾟヵヶヮヰヱ"_qs,
     {},
     {},
     u"がぱヴあわ゛か゜ヵヶゎゐゑ"_qs,
     {},
     {},
     {}},
    // The small "ゕ" and "ゖ" are not code page 932; the katakana form gives its "ヵ" and "ヶ".
    {u"ゕゖゔ"_qs, {}, {}, {}, {}, u"ヵヶヴ"_qs, {}, {}},
    {u"ひらがな・ゝゞ"_qs, u"ひらがな･ゝゞ"_qs, {}, {}, {}, u"ヒラガナ・ヽヾ"_qs, {}, {}},
    {u"「カナ」、。ー"_qs, u"｢ｶﾅ｣､｡ｰ"_qs, {}, {}, u"「かな」、。ー"_qs, {}, {}, {}},
    {u"\\/:,;*?<>|\"'~-"_qs, {}, {}, {}, {}, {}, u"￥／：，；＊？＜＞｜＂＇～－"_qs, {}},
    {u"＜メモ２＞"_qs, u"<ﾒﾓ2>"_qs, {}, {}, u"＜めも２＞"_qs, {}, {}, {}},
    // Full-width signs whose narrow twins the code page lacks stay; "￥" narrows to the
    // backslash.
    {u"￥～＼￣￠■←"_qs, u"\\~\\￣￠■←"_qs, {}, {}, {}, {}, {}, {}},
    {u"ΣΑΣ Ⅰⅱ Ёж \u212B"_qs,
     {},
     u"σασ ⅰⅱ ёж \u212B"_qs,
     u"ΣΑΣ ⅠⅡ ЁЖ \u212B"_qs,
     {},
     {},
     u"ΣΑΣ　Ⅰⅱ　Ёж　\u212B"_qs,
     u"Σασ Ⅰⅱ Ёж \u212B"_qs},
    {u"o'neil mary-ann 1st 山田taro"_qs,
     {},
     {},
     u"O'NEIL MARY-ANN 1ST 山田TARO"_qs,
     {},
     {},
     u"ｏ＇ｎｅｉｌ　ｍａｒｙ－ａｎｎ　１ｓｔ　山田ｔａｒｏ"_qs,
     u"O'neil Mary-ann 1st 山田taro"_qs},
    {u"yaMADA\ttaro\r\nhanako"_qs,
     {},
     u"yamada\ttaro\r\nhanako"_qs,
     u"YAMADA\tTARO\r\nHANAKO"_qs,
     {},
     {},
     u"ｙａＭＡＤＡ\tｔａｒｏ\r\nｈａｎａｋｏ"_qs,
     u"Yamada\tTaro\r\nHanako"_qs},
};

QString Pair(char16_t first, char16_t second) { return QString(QChar(first)) + QChar(second); }

std::string OrText(const QString& expected, const QString& text) {
    return (expected.isNull() ? text : expected).toStdString();
}

}  // namespace

TEST(CharacterForms, EachFormFollowsTheLocaleRules) {
    for (const FormCase& c : kFormCases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(ToHalfWidth(c.text).toStdString(), OrText(c.halfWidth, c.text));
        EXPECT_EQ(ToLowerCase(c.text).toStdString(), OrText(c.lowerCase, c.text));
        EXPECT_EQ(ToUpperCase(c.text).toStdString(), OrText(c.upperCase, c.text));
        EXPECT_EQ(ToHiragana(c.text).toStdString(), OrText(c.hiragana, c.text));
        EXPECT_EQ(ToKatakana(c.text).toStdString(), OrText(c.katakana, c.text));
        EXPECT_EQ(ToFullWidth(c.text).toStdString(), OrText(c.fullWidth, c.text));
        EXPECT_EQ(ToProperCase(c.text).toStdString(), OrText(c.properCase, c.text));
    }
}

TEST(CharacterForms, KeywordVariantsAreTheEightFormsInOrder) {
    EXPECT_EQ(KeywordVariants(u"ﾔﾏﾀﾞ　taRo かなカナ"),
              (QStringList{u"ﾔﾏﾀﾞ taRo かなｶﾅ"_qs, u"ﾔﾏﾀﾞ　taro かなカナ"_qs,
                           u"ﾔﾏﾀﾞ　TARO かなカナ"_qs, u"ﾔﾏﾀﾞ　taRo かなかな"_qs,
                           u"ﾔﾏﾀﾞ　taRo カナカナ"_qs, u"ヤマダ　ｔａＲｏ　かなカナ"_qs,
                           u"ﾔﾏﾀﾞ　Taro かなカナ"_qs, u"ﾔﾏﾀﾞ　taRo かなカナ"_qs}));

    const QStringList abc = KeywordVariants(u"abc");
    EXPECT_EQ(abc.size(), 8);
    for (const QString& text : {u"abc"_qs, u"ABC"_qs, u"Abc"_qs, u"ａｂｃ"_qs})
        EXPECT_TRUE(abc.contains(text)) << text.toStdString();
    EXPECT_FALSE(abc.contains(u"aBc"_qs));
}

TEST(CharacterForms, EveryFormOfCodePage932TextIsCodePage932Text) {
    QString characters;
    for (const auto& entry : testsupport::Cp932Table())
        if (!entry.code.isEmpty()) characters.append(QString::fromUcs4(&entry.character, 1));
    // Each half-width letter with each voiced mark, which the full-width form may compose.
    for (char16_t letter = 0xFF66; letter <= 0xFF9D; ++letter)
        for (char16_t mark : {u'\uFF9E', u'\uFF9F'}) characters += Pair(letter, mark);
    ASSERT_GT(characters.size(), 9000);
    using Form = QString (*)(QStringView);
    for (Form form : {ToHalfWidth, ToLowerCase, ToUpperCase, ToHiragana, ToKatakana, ToFullWidth,
                      ToProperCase}) {
        const auto encoding = EncodeCp932(form(characters));
        QString lost;
        for (const auto& unmappable : encoding.unmappable)
            lost += QString::fromUcs4(&unmappable.character, 1);
        EXPECT_TRUE(encoding.unmappable.isEmpty()) << lost.toStdString();
    }
}

TEST(CharacterForms, HalfWidthTextComesBackFromItsFullWidthForm) {
    QStringList texts;
    for (char16_t ascii = 0x20; ascii <= 0x7E; ++ascii) texts.append(QString(QChar(ascii)));
    for (char16_t kana = 0xFF61; kana <= 0xFF9F; ++kana) {
        texts.append(QString(QChar(kana)));
        texts.append(Pair(kana, u'\uFF9E'));
        texts.append(Pair(kana, u'\uFF9F'));
    }
    for (const QString& text : texts) {
        EXPECT_NE(ToFullWidth(text), text) << text.toStdString();
        EXPECT_EQ(ToHalfWidth(ToFullWidth(text)), text) << text.toStdString();
    }
}
