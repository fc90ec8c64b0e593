#include "platform/text/CharacterForms.h"
#include "platform/text/CharacterFormsSystem.h"

#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>

namespace platform::text {
namespace {

icu::UnicodeString ToIcu(QStringView text) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()),
                              static_cast<int32_t>(text.size()));
}

QString FromIcu(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// ICU's width and kana transliterators, limited by filters and completed by rules to the
// conversions of the Japanese locale, which stay inside code page 932.

// Only full-width characters with a half-width twin in the code page are narrowed: ICU would
// also narrow "■", "←" and "￣" to forms that the code page lacks. "￥" narrows to the backslash,
// which the code page shows as the yen sign; ICU gives "¥" (U+00A5). ICU leaves the spacing
// kana signs "゛" and "゜" alone.
constexpr const char* kHalfWidthRules = R"(
    \u309B > \uFF9E ;
    \u309C > \uFF9F ;
    \uFFE5 > \\ ;
    :: [\uFF01-\uFF5E \u3000 \u3001 \u3002 \u300C \u300D \u30A1-\u30FC] Fullwidth-Halfwidth ;
)";

// ICU composes "ﾜﾞ" and "ｦﾞ" to "ヷ" and "ヺ", which the code page lacks, and turns a voiced
// mark that does not compose into a combining mark (U+3099, U+309A); the locale writes the
// spacing marks "゛" and "゜". The backslash becomes "￥", not ICU's "＼".
constexpr const char* kFullWidthRules = R"(
    \\ > \uFFE5 ;
    \uFF9C\uFF9E > \u30EF\u309B ;
    \uFF66\uFF9E > \u30F2\u309B ;
    :: Halfwidth-Fullwidth ;
    \u3099 > \u309B ;
    \u309A > \u309C ;
)";

// ICU would also turn "ヴ" into "ゔ" and the small "ヵ", "ヶ" into "か", "け", and convert
// half-width katakana, which is a width conversion as well.
constexpr const char* kHiraganaRules = R"(
    :: [\u30A1-\u30F3 \u30FD \u30FE] Katakana-Hiragana ;
)";

// ICU would also widen half-width katakana. The small "ゕ" and "ゖ", which the code page lacks,
// become its small "ヵ" and "ヶ", so that a keyword typed with them finds the text.
constexpr const char* kKatakanaRules = R"(
    \u3095 > \u30F5 ;
    \u3096 > \u30F6 ;
    :: [\u3041-\u3094 \u309D \u309E] Hiragana-Katakana ;
)";

// One conversion built from rules once. Transliterating on one instance is guarded, since ICU
// does not promise that it is thread-safe.
class RuleConversion {
  public:
    explicit RuleConversion(const char* rules) {
        UParseError parseError;
        UErrorCode status = U_ZERO_ERROR;
        transliterator_.reset(icu::Transliterator::createFromRules(
            "CharacterForm", icu::UnicodeString::fromUTF8(rules), UTRANS_FORWARD, parseError,
            status));
        if (U_FAILURE(status)) transliterator_.reset();
    }

    QString convert(QStringView text) const {
        if (!transliterator_) return text.toString();
        icu::UnicodeString converted = ToIcu(text);
        std::lock_guard lock(mutex_);
        transliterator_->transliterate(converted);
        return FromIcu(converted);
    }

  private:
    std::unique_ptr<icu::Transliterator> transliterator_;
    mutable std::mutex mutex_;
};

// Maps every code point on its own (the simple case mappings): the full mappings would turn
// a final "Σ" into "ς" and "ß" into "SS", which the locale's conversions do not.
template <typename Mapping>
QString MapCodePoints(QStringView text, Mapping&& mapping) {
    QString result;
    result.reserve(text.size());
    for (char32_t codePoint : text.toUcs4()) {
        const char32_t mapped = static_cast<char32_t>(mapping(static_cast<UChar32>(codePoint)));
        result.append(QString::fromUcs4(&mapped, 1));
    }
    return result;
}

}  // namespace

QString ToHalfWidth(QStringView text) {
    static const RuleConversion conversion(kHalfWidthRules);
    return conversion.convert(text);
}

QString ToFullWidth(QStringView text) {
    static const RuleConversion conversion(kFullWidthRules);
    return conversion.convert(text);
}

QString ToHiragana(QStringView text) {
    static const RuleConversion conversion(kHiraganaRules);
    return conversion.convert(text);
}

QString ToKatakana(QStringView text) {
    static const RuleConversion conversion(kKatakanaRules);
    return conversion.convert(text);
}

QString SystemLowerCase(QStringView text) { return MapCodePoints(text, u_tolower); }

QString ToUpperCase(QStringView text) { return MapCodePoints(text, u_toupper); }

QString TitleCaseEach(QStringView text) { return MapCodePoints(text, u_totitle); }

}  // namespace platform::text
