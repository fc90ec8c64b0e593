#include "platform/text/CharacterForms.h"
#include "platform/text/CharacterFormsSystem.h"

#include <windows.h>

namespace platform::text {
namespace {

// The locale's mapping of the whole text with `flags` (LCMAP_...); the text unchanged when the
// system cannot map it.
QString Mapped(QStringView text, DWORD flags) {
    if (text.isEmpty()) return QString();
    const auto* source = reinterpret_cast<const wchar_t*>(text.utf16());
    const int size =
        LCMapStringEx(L"ja-JP", flags, source, int(text.size()), nullptr, 0, nullptr, nullptr, 0);
    if (size <= 0) return text.toString();
    QString mapped(size, Qt::Uninitialized);
    const int written =
        LCMapStringEx(L"ja-JP", flags, source, int(text.size()),
                      reinterpret_cast<wchar_t*>(mapped.data()), size, nullptr, nullptr, 0);
    if (written <= 0) return text.toString();
    mapped.truncate(written);
    return mapped;
}

// Characters the locale's conversion writes in a form the code page lacks, and the code page's
// form of each.
struct Replacement {
    char16_t from;
    const char16_t* to;
};

// The locale's width and kana mappings reach further than the conversions of the Japanese
// locale, which stay inside code page 932 (they would give the half-width "■" and "←", the
// voiced "ヷ"): only the runs of characters the conversion is for are mapped, the others are
// kept, and in a mapped run each replacement gives the code page's form.
template <typename IsConverted>
QString MappedRuns(QStringView text, DWORD flags, IsConverted isConverted,
                   std::initializer_list<Replacement> replacements = {}) {
    QString result;
    result.reserve(text.size());
    qsizetype runStart = 0;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && isConverted(text[at].unicode())) continue;
        QString run = Mapped(text.sliced(runStart, at - runStart), flags);
        for (const Replacement& replacement : replacements)
            run.replace(QChar(replacement.from), QString::fromUtf16(replacement.to));
        result += run;
        if (at < text.size()) result += text[at];
        runStart = at + 1;
    }
    return result;
}

// The characters whose half-width twin the code page holds: full-width ASCII, the ideographic
// space, the Japanese punctuation, the katakana and the spacing kana signs.
bool HasHalfWidthForm(char16_t unit) {
    return (unit >= 0xFF01 && unit <= 0xFF5E) || unit == 0xFFE5 || unit == 0x3000 ||
           unit == 0x3001 || unit == 0x3002 || unit == 0x300C || unit == 0x300D ||
           (unit >= 0x30A1 && unit <= 0x30FC) || unit == 0x309B || unit == 0x309C;
}

bool HasFullWidthForm(char16_t unit) {
    return (unit >= 0x20 && unit <= 0x7E) || (unit >= 0xFF61 && unit <= 0xFF9F);
}

// The katakana that have a hiragana twin in the code page, and the other way round.
bool HasHiraganaForm(char16_t unit) {
    return (unit >= 0x30A1 && unit <= 0x30F3) || unit == 0x30FD || unit == 0x30FE;
}

bool HasKatakanaForm(char16_t unit) {
    return (unit >= 0x3041 && unit <= 0x3096) || unit == 0x309D || unit == 0x309E;
}

}  // namespace

QString ToHalfWidth(QStringView text) {
    // "￥" and "＼" narrow to the backslash, which the code page shows as the yen sign.
    return MappedRuns(text, LCMAP_HALFWIDTH, HasHalfWidthForm,
                      {{0x00A5, u"\\"}, {0xFFE5, u"\\"}, {0xFF3C, u"\\"}});
}

QString ToFullWidth(QStringView text) {
    // The backslash becomes "￥"; a voiced mark that does not compose within the code page stays a
    // spacing mark ("ﾜﾞ" becomes "ワ゛").
    return MappedRuns(text, LCMAP_FULLWIDTH, HasFullWidthForm,
                      {{u'\\', u"\uFFE5"},
                       {0xFF3C, u"\uFFE5"},
                       {0x30F7, u"\u30EF\u309B"},
                       {0x30FA, u"\u30F2\u309B"},
                       {0x3099, u"\u309B"},
                       {0x309A, u"\u309C"}});
}

QString ToHiragana(QStringView text) { return MappedRuns(text, LCMAP_HIRAGANA, HasHiraganaForm); }

QString ToKatakana(QStringView text) {
    // The small "ゕ" and "ゖ", which the code page lacks, become its small "ヵ" and "ヶ".
    return MappedRuns(text, LCMAP_KATAKANA, HasKatakanaForm,
                      {{0x3095, u"\u30F5"}, {0x3096, u"\u30F6"}});
}

QString SystemLowerCase(QStringView text) { return Mapped(text, LCMAP_LOWERCASE); }

QString ToUpperCase(QStringView text) { return Mapped(text, LCMAP_UPPERCASE); }

QString TitleCaseEach(QStringView text) { return Mapped(text, LCMAP_UPPERCASE); }

}  // namespace platform::text
