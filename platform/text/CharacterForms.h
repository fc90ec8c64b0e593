#pragma once

#include <QString>
#include <QStringView>

namespace platform::text {

// Character-form conversions after the Japanese locale's rules, each a single conversion.

// Full-width ASCII, the ideographic space and katakana become their half-width forms;
// a voiced katakana becomes the half-width letter and its mark ("ガ" becomes "ｶﾞ").
QString ToHalfWidth(QStringView text);

// Half-width ASCII, the space and half-width katakana become their full-width forms; a
// half-width letter followed by its voiced mark becomes one character ("ｶﾞ" becomes "ガ").
// The backslash becomes the full-width yen sign "￥", as the Japanese locale writes it.
QString ToFullWidth(QStringView text);

}  // namespace platform::text
