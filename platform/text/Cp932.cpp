#include "Cp932.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>

#include <memory>
#include <mutex>

namespace platform::text {
namespace {

// ICU's "windows-31j" is the Windows code page 932 table: 0x5C is the backslash and 0x8160
// is U+FF5E, unlike the strict JIS tables that ICU and glibc also offer as Shift-JIS.
constexpr const char* kConverterName = "windows-31j";

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// Opening a converter loads its table once per process; clones are cheap.
UConverter* SharedConverter() {
    static ConverterPtr shared;
    static std::once_flag once;
    std::call_once(once, [] {
        UErrorCode status = U_ZERO_ERROR;
        shared.reset(ucnv_open(kConverterName, &status));
        if (U_FAILURE(status)) shared.reset();
    });
    return shared.get();
}

ConverterPtr OpenConverter() {
    UConverter* shared = SharedConverter();
    if (!shared) return {};
    UErrorCode status = U_ZERO_ERROR;
    ConverterPtr converter(ucnv_clone(shared, &status));
    if (U_FAILURE(status)) return {};
    return converter;
}

void WriteReplacementCharacter(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                               UConverterCallbackReason reason, UErrorCode* status) {
    if (reason > UCNV_IRREGULAR) return;  // reset, close and clone calls carry no bytes
    static const UChar kReplacement = 0xFFFD;
    *status = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, status);
}

struct UnmappableLog {
    const UChar* start = nullptr;
    QList<UnmappableCharacter>* entries = nullptr;
};

void WriteQuestionMark(const void* context, UConverterFromUnicodeArgs* args, const UChar*,
                       int32_t length, UChar32 codePoint, UConverterCallbackReason reason,
                       UErrorCode* status) {
    if (reason > UCNV_IRREGULAR) return;
    const auto* log = static_cast<const UnmappableLog*>(context);
    // args->source already points past the offending code units.
    const qsizetype position = (args->source - log->start) - length;
    log->entries->append({position, static_cast<char32_t>(codePoint)});
    *status = U_ZERO_ERROR;
    ucnv_cbFromUWriteBytes(args, "?", 1, 0, status);
}

}  // namespace

QString DecodeCp932(QByteArrayView bytes) {
    QString result;
    if (bytes.isEmpty()) return result;
    ConverterPtr converter = OpenConverter();
    if (!converter) return QString(bytes.size(), QChar(0xFFFD));
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setToUCallBack(converter.get(), WriteReplacementCharacter, nullptr, nullptr, nullptr,
                        &status);
    // Every byte gives at most one UTF-16 code unit.
    result.resize(bytes.size());
    auto* target = reinterpret_cast<UChar*>(result.data());
    UChar* targetStart = target;
    const char* source = bytes.data();
    ucnv_toUnicode(converter.get(), &target, targetStart + result.size(), &source,
                   bytes.data() + bytes.size(), nullptr, true, &status);
    result.truncate(U_SUCCESS(status) ? target - targetStart : 0);
    return result;
}

Cp932Encoding EncodeCp932(QStringView text) {
    Cp932Encoding encoding;
    if (text.isEmpty()) return encoding;
    ConverterPtr converter = OpenConverter();
    const auto* sourceStart = reinterpret_cast<const UChar*>(text.utf16());
    UnmappableLog log{sourceStart, &encoding.unmappable};
    if (!converter) {
        encoding.bytes = QByteArray(text.size(), '?');
        return encoding;
    }
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setFromUCallBack(converter.get(), WriteQuestionMark, &log, nullptr, nullptr, &status);
    // Every UTF-16 code unit gives at most two bytes.
    encoding.bytes.resize(text.size() * 2);
    char* target = encoding.bytes.data();
    const UChar* source = sourceStart;
    ucnv_fromUnicode(converter.get(), &target, encoding.bytes.data() + encoding.bytes.size(),
                     &source, sourceStart + text.size(), nullptr, true, &status);
    encoding.bytes.truncate(U_SUCCESS(status) ? target - encoding.bytes.data() : 0);
    return encoding;
}

QString StorableCp932Text(QStringView text, QList<UnmappableCharacter>* replaced) {
    Cp932Encoding encoding = EncodeCp932(text);
    if (replaced) *replaced = encoding.unmappable;
    if (encoding.unmappable.isEmpty()) return text.toString();
    return DecodeCp932(encoding.bytes);
}

}  // namespace platform::text
