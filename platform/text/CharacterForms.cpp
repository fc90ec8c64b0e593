#include "platform/text/CharacterForms.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace platform::text {
namespace {

icu::UnicodeString ToIcu(QStringView text) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()),
                              static_cast<int32_t>(text.size()));
}

QString FromIcu(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// Transliterators are built once; transliterating is not thread-safe on one instance, but
// the programs convert on their one user-interface thread.
class Transliterators {
  public:
    static icu::Transliterator* get(const char* id) {
        static std::mutex mutex;
        static std::map<std::string, std::unique_ptr<icu::Transliterator>> cache;
        std::lock_guard lock(mutex);
        auto& slot = cache[id];
        if (!slot) {
            UErrorCode status = U_ZERO_ERROR;
            slot.reset(icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(id),
                                                           UTRANS_FORWARD, status));
            if (U_FAILURE(status)) slot.reset();
        }
        return slot.get();
    }
};

QString Transliterate(const char* id, QStringView text) {
    icu::Transliterator* transliterator = Transliterators::get(id);
    if (!transliterator) return text.toString();
    icu::UnicodeString converted = ToIcu(text);
    transliterator->transliterate(converted);
    return FromIcu(converted);
}

}  // namespace

QString ToHalfWidth(QStringView text) { return Transliterate("Fullwidth-Halfwidth", text); }

QString ToFullWidth(QStringView text) {
    QString withYen = text.toString();
    withYen.replace(u'\\', u'￥');
    return Transliterate("Halfwidth-Fullwidth", withYen);
}

}  // namespace platform::text
