#include "platform/text/SortedListCollator.h"

#include <windows.h>

namespace platform::text {
namespace {

// A sorted list box compares its entries with the locale's collation, letter case ignored. Kana
// type and width are left to the tie-break below, which ranks them the same way on every system
// (the system's own ranking puts katakana before hiragana and half-width before full-width
// katakana, where the Japanese collation does the reverse).
constexpr DWORD kCollationFlags = NORM_IGNORECASE | NORM_IGNOREKANATYPE | NORM_IGNOREWIDTH;
constexpr const wchar_t* kLocale = L"ja-JP";

const wchar_t* Units(QStringView text) { return reinterpret_cast<const wchar_t*>(text.utf16()); }

bool IsKatakana(char16_t unit) {
    return (unit >= 0x30A1 && unit <= 0x30FA) || unit == 0x30FD || unit == 0x30FE ||
           (unit >= 0xFF66 && unit <= 0xFF9D);
}

// The forms beside a character's usual one: full-width ASCII and signs, the ideographic space,
// the half-width katakana and signs.
bool IsWidthVariant(char16_t unit) {
    return (unit >= 0xFF01 && unit <= 0xFF5E) || unit == 0x3000 || unit >= 0xFF61;
}

// What decides between texts the collation holds alike: first the kana type of each character
// (hiragana first), then its width (the usual form first), then the characters themselves with
// letter case folded, so that only letter case makes two texts equal. Each part ends in a zero
// byte, so that a shorter part orders before a longer one it begins.
QByteArray TieBreak(QStringView text) {
    const QString folded = text.toString().toCaseFolded();
    QByteArray key;
    key.reserve(text.size() * 4 + 2);
    for (QChar unit : text) key.append(IsKatakana(unit.unicode()) ? '\2' : '\1');
    key.append('\0');
    for (QChar unit : text) key.append(IsWidthVariant(unit.unicode()) ? '\2' : '\1');
    key.append('\0');
    for (QChar unit : folded) {
        key.append(char(unit.unicode() >> 8));
        key.append(char(unit.unicode() & 0xFF));
    }
    return key;
}

}  // namespace

// The system's collation keeps no state.
struct SortedListCollator::System {};

SortedListCollator::SortedListCollator() = default;

SortedListCollator::~SortedListCollator() = default;

int SortedListCollator::compare(QStringView a, QStringView b) const {
    const int result = CompareStringEx(kLocale, kCollationFlags, Units(a), int(a.size()), Units(b),
                                       int(b.size()), nullptr, nullptr, 0);
    if (result != 0 && result != CSTR_EQUAL) return result - CSTR_EQUAL;
    const QByteArray tieA = TieBreak(a);
    const QByteArray tieB = TieBreak(b);
    return (tieA > tieB) - (tieA < tieB);
}

QByteArray SortedListCollator::sortKey(QStringView text) const {
    QByteArray key;
    const int size = LCMapStringEx(kLocale, LCMAP_SORTKEY | kCollationFlags, Units(text),
                                   int(text.size()), nullptr, 0, nullptr, nullptr, 0);
    if (size > 0) {
        key.resize(size);
        const int written =
            LCMapStringEx(kLocale, LCMAP_SORTKEY | kCollationFlags, Units(text), int(text.size()),
                          reinterpret_cast<wchar_t*>(key.data()), size, nullptr, nullptr, 0);
        // The system's key ends in its one zero byte, so that the tie-break after it decides
        // only between texts whose keys are alike.
        key.truncate(written > 0 ? written : 0);
    }
    return key + TieBreak(text);
}

}  // namespace platform::text
