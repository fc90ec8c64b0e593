#include "platform/text/CharacterForms.h"

#include "platform/text/CharacterFormsSystem.h"

namespace platform::text {
namespace {

// The angstrom sign "Å" lower-cases to "å" (U+00E5), which the code page lacks; as a unit sign
// it keeps its form.
constexpr char16_t kAngstromSign = 0x212B;

bool IsWordSeparator(QChar unit) {
    switch (unit.unicode()) {
        case 0x0000:
        case 0x0009:
        case 0x000A:
        case 0x000B:
        case 0x000C:
        case 0x000D:
        case 0x0020:
        case 0x3000:
            return true;
        default:
            return false;
    }
}

}  // namespace

QString ToLowerCase(QStringView text) {
    QString lower = SystemLowerCase(text);
    if (lower.size() == text.size())
        for (qsizetype at = 0; at < text.size(); ++at)
            if (text[at] == QChar(kAngstromSign)) lower[at] = kAngstromSign;
    return lower;
}

QString ToProperCase(QStringView text) {
    const QString lower = ToLowerCase(text);
    const QString title = TitleCaseEach(text);
    // Both keep every character's length; a system that did not would get the lower case.
    if (lower.size() != text.size() || title.size() != text.size()) return lower;
    QString proper = lower;
    bool wordStart = true;
    for (qsizetype at = 0; at < text.size(); ++at) {
        // Both units of a surrogate pair take the form of its first.
        if (text[at].isLowSurrogate() && at > 0 && text[at - 1].isHighSurrogate()) {
            if (proper[at - 1] == title[at - 1]) proper[at] = title[at];
            continue;
        }
        if (wordStart) proper[at] = title[at];
        wordStart = IsWordSeparator(text[at]);
    }
    return proper;
}

QStringList KeywordVariants(QStringView keyword) {
    return {ToHalfWidth(keyword), ToLowerCase(keyword), ToUpperCase(keyword),  ToHiragana(keyword),
            ToKatakana(keyword),  ToFullWidth(keyword), ToProperCase(keyword), keyword.toString()};
}

}  // namespace platform::text
