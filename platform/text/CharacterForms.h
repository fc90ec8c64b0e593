#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace platform::text {

// Character-form conversions after the Japanese locale's rules, each a single conversion. Each
// turns code page 932 text into code page 932 text: where Unicode has a twin that the code page
// lacks (the narrow "¥", the hiragana "ゔ", the small "ゕ"), the character keeps its form.

// Full-width ASCII, the ideographic space, the full-width yen sign "￥" (which becomes the
// backslash, the code page's yen sign), katakana and the kana signs become their half-width
// forms; a voiced katakana becomes the half-width letter and its mark ("ガ" becomes "ｶﾞ").
// Hiragana and katakana without a half-width form ("ヵ", "ヶ", "ヮ", "ヰ", "ヱ") stay.
QString ToHalfWidth(QStringView text);

// Half-width ASCII, the space and half-width katakana become their full-width forms; a
// half-width letter followed by its voiced mark becomes one character ("ｶﾞ" becomes "ガ",
// "ｳﾞ" becomes "ヴ") where the code page has that character, otherwise the letter and the
// full-width mark ("ﾜﾞ" becomes "ワ゛"). The backslash becomes the full-width yen sign "￥", as
// the Japanese locale writes it.
QString ToFullWidth(QStringView text);

// Full-width katakana become hiragana; "ヴ", "ヵ" and "ヶ" and half-width katakana stay.
QString ToHiragana(QStringView text);

// Hiragana become full-width katakana; the small "ゕ" and "ゖ" become "ヵ" and "ヶ".
QString ToKatakana(QStringView text);

// Letters of every script (ASCII, full-width, Greek, Cyrillic, Roman numerals) in lower or
// upper case, one character for one.
QString ToLowerCase(QStringView text);
QString ToUpperCase(QStringView text);

// The first character of each word in upper case, the rest in lower case. Words are separated
// by spaces (half-width or ideographic), tabs, line breaks and NUL only: "o'neil" becomes
// "O'neil" and "mary-ann" becomes "Mary-ann".
QString ToProperCase(QStringView text);

// The eight forms in which a search keyword is tried, each one conversion of the keyword, in
// this order: half-width, lower case, upper case, hiragana, katakana, full-width, proper case,
// as typed. Forms that come out alike are kept, so the list always has eight entries.
QStringList KeywordVariants(QStringView keyword);

}  // namespace platform::text
