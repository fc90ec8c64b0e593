#include "platform/text/SortedListCollator.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace platform::text {
namespace {

// Case folding before the comparison makes letter case the only difference that is ignored; the
// collation's own case level would also rank case above the finer differences kept below.
icu::UnicodeString Folded(QStringView text) {
    icu::UnicodeString folded(reinterpret_cast<const UChar*>(text.utf16()),
                              static_cast<int32_t>(text.size()));
    folded.foldCase();
    return folded;
}

}  // namespace

struct SortedListCollator::System {
    std::unique_ptr<icu::Collator> collator;
};

SortedListCollator::SortedListCollator() : system_(std::make_unique<System>()) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale::getJapanese(), status));
    if (U_FAILURE(status)) return;  // without collation data, texts compare by code units
    // The Japanese collation tells kana types apart at the quaternary level and widths only at
    // the identical level; both take part, so that the order is total.
    collator->setStrength(icu::Collator::IDENTICAL);
    // Spaces and signs are characters of their own, not ignorable (the Japanese default; set
    // here because padded keys depend on it).
    collator->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, status);
    system_->collator = std::move(collator);
}

SortedListCollator::~SortedListCollator() = default;

int SortedListCollator::compare(QStringView a, QStringView b) const {
    const icu::UnicodeString foldedA = Folded(a);
    const icu::UnicodeString foldedB = Folded(b);
    const icu::Collator* collator = system_->collator.get();
    if (!collator) return foldedA.compare(foldedB);
    UErrorCode status = U_ZERO_ERROR;
    return collator->compare(foldedA, foldedB, status);
}

QByteArray SortedListCollator::sortKey(QStringView text) const {
    const icu::UnicodeString folded = Folded(text);
    const icu::Collator* collator = system_->collator.get();
    if (!collator) {
        // Big-endian code units order as the code units do.
        QByteArray key;
        key.reserve(folded.length() * 2);
        for (int32_t i = 0; i < folded.length(); ++i) {
            key.append(static_cast<char>(folded[i] >> 8));
            key.append(static_cast<char>(folded[i] & 0xFF));
        }
        return key;
    }
    QByteArray key(256, Qt::Uninitialized);
    int32_t length =
        collator->getSortKey(folded, reinterpret_cast<uint8_t*>(key.data()), key.size());
    if (length > key.size()) {
        key.resize(length);
        length = collator->getSortKey(folded, reinterpret_cast<uint8_t*>(key.data()), length);
    }
    key.truncate(length);
    return key;
}

}  // namespace platform::text
