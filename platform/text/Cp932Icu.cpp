#include "platform/text/Cp932.h"

#include "platform/text/Cp932CodeTable.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text {
namespace {

// ICU's "windows-31j" is the Windows code page 932 table: 0x5C is the backslash and 0x8160
// is U+FF5E, unlike the strict JIS tables that ICU and glibc also offer as Shift-JIS. It differs
// from Windows in two ways that the functions below correct: it swaps the controls 0x1A, 0x1C
// and 0x7F as IBM PC tables do, and it leaves out the codes that Windows adds to the table
// (cp932::kWindowsSingleBytes and cp932::kJisForms).
constexpr const char* kConverterName = "windows-31j";

// The swapped controls: ICU decodes the byte of each pair to the other character.
struct ControlSwap {
    char16_t windows;  // the character Windows decodes the byte to (the byte's own value)
    char16_t icu;      // the character ICU decodes the byte to
};
constexpr ControlSwap kControlSwaps[] = {{0x1A, 0x1C}, {0x1C, 0x7F}, {0x7F, 0x1A}};

char16_t IcuControlToWindows(char16_t unit) {
    for (const ControlSwap& swap : kControlSwaps)
        if (unit == swap.icu) return swap.windows;
    return unit;
}

char16_t WindowsControlToIcu(char16_t unit) {
    for (const ControlSwap& swap : kControlSwaps)
        if (unit == swap.windows) return swap.icu;
    return unit;
}

bool IsSwappedControl(QChar unit) {
    return unit == QChar(0x1A) || unit == QChar(0x1C) || unit == QChar(0x7F);
}

// ICU alone writes U+F86F, a vendor's private form of "№", as 0x8782, which reads back as "№":
// the character cannot be stored. It goes to ICU as U+FFFF, which has no code either, so that it
// is reported like every other such character.
constexpr char16_t kOneWayCharacter = 0xF86F;
constexpr char16_t kNoCodeCharacter = 0xFFFF;

bool NeedsPreparing(QChar unit) { return IsSwappedControl(unit) || unit == kOneWayCharacter; }

QChar PreparedForIcu(QChar unit) {
    if (unit == kOneWayCharacter) return QChar(kNoCodeCharacter);
    return QChar(WindowsControlToIcu(unit.unicode()));
}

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

void WriteReplacementCharacter(const void*, UConverterToUnicodeArgs* args, const char* codeUnits,
                               int32_t length, UConverterCallbackReason reason,
                               UErrorCode* status) {
    if (reason > UCNV_IRREGULAR) return;  // reset, close and clone calls carry no bytes
    UChar character = cp932::kReplacementCharacter;
    for (const cp932::SingleByteCode& single : cp932::kWindowsSingleBytes)
        if (length == 1 && codeUnits[0] == single.byte)
            character = static_cast<UChar>(single.character);
    *status = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &character, 1, 0, status);
}

struct UnmappableLog {
    const UChar* start = nullptr;
    QList<UnmappableCharacter>* entries = nullptr;
};

void WriteQuestionMark(const void* context, UConverterFromUnicodeArgs* args, const UChar*,
                       int32_t length, UChar32 codePoint, UConverterCallbackReason reason,
                       UErrorCode* status) {
    if (reason > UCNV_IRREGULAR) return;
    *status = U_ZERO_ERROR;
    for (const cp932::SingleByteCode& single : cp932::kWindowsSingleBytes) {
        if (static_cast<char32_t>(codePoint) == single.character) {
            ucnv_cbFromUWriteBytes(args, &single.byte, 1, 0, status);
            return;
        }
    }
    const std::string_view jisForm = cp932::JisFormBytes(static_cast<char32_t>(codePoint));
    if (!jisForm.empty()) {
        ucnv_cbFromUWriteBytes(args, jisForm.data(), static_cast<int32_t>(jisForm.size()), 0,
                               status);
        return;
    }
    const auto* log = static_cast<const UnmappableLog*>(context);
    // args->source already points past the offending code units.
    const qsizetype position = (args->source - log->start) - length;
    log->entries->append({position, static_cast<char32_t>(codePoint)});
    ucnv_cbFromUWriteBytes(args, "?", 1, 0, status);
}

}  // namespace

namespace {

// A converter for decoding: bytes that ICU's table lacks go to WriteReplacementCharacter.
ConverterPtr OpenDecodingConverter() {
    ConverterPtr converter = OpenConverter();
    if (!converter) return {};
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setToUCallBack(converter.get(), WriteReplacementCharacter, nullptr, nullptr, nullptr,
                        &status);
    return converter;
}

// ICU's decoding, with the swapped controls given back.
void DecodeWithIcu(UConverter* converter, QByteArrayView bytes, QString& text) {
    ucnv_resetToUnicode(converter);
    UErrorCode status = U_ZERO_ERROR;
    // Every byte gives at most one UTF-16 code unit.
    text.resize(bytes.size());
    auto* target = reinterpret_cast<UChar*>(text.data());
    UChar* targetStart = target;
    const char* source = bytes.data();
    ucnv_toUnicode(converter, &target, targetStart + text.size(), &source,
                   bytes.data() + bytes.size(), nullptr, true, &status);
    text.truncate(U_SUCCESS(status) ? target - targetStart : 0);
    // Only the bytes of the swapped controls decode to them (none is the second byte of a
    // double-byte code): most texts hold none, and the search of the bytes is quicker than a
    // look at every character.
    const bool swapped =
        std::any_of(std::begin(kControlSwaps), std::end(kControlSwaps),
                    [&](const ControlSwap& swap) { return bytes.contains(char(swap.windows)); });
    if (swapped)
        for (QChar& unit : text) unit = QChar(IcuControlToWindows(unit.unicode()));
}

// U+FFFD, the mark of a byte sequence ICU cannot decode, marks the codes the table below leaves
// to ICU.
constexpr char16_t kLeftToIcu = 0xFFFD;

// Decodes each code of `codes` (all `length` bytes long) followed by "A", in one conversion, and
// gives the code unit of each code that decoded to one unit of its own with the "A" after it:
// a code that ICU reads otherwise (a sequence it cannot decode, one that takes the "A" in) gives
// `missing`.
std::vector<char16_t> DecodeEachCode(std::string_view codes, int length, char16_t missing) {
    const int count = int(codes.size()) / length;
    std::vector<char16_t> decoded(std::size_t(count), missing);
    const ConverterPtr converter = OpenDecodingConverter();
    if (!converter) return decoded;
    QByteArray bytes(qsizetype(codes.size()) + count, 'A');
    for (int code = 0; code < count; ++code)
        std::memcpy(bytes.data() + code * (length + 1), codes.data() + code * length,
                    std::size_t(length));
    std::vector<UChar> units(std::size_t(bytes.size()));
    std::vector<int32_t> offsets(units.size());
    UChar* target = units.data();
    const char* source = bytes.constData();
    UErrorCode status = U_ZERO_ERROR;
    ucnv_toUnicode(converter.get(), &target, units.data() + units.size(), &source,
                   bytes.constData() + bytes.size(), offsets.data(), true, &status);
    if (U_FAILURE(status)) return decoded;
    const std::size_t produced = std::size_t(target - units.data());
    // Each code and its "A" take `length` + 1 bytes; the units say which byte they came from.
    for (std::size_t unit = 0; unit + 1 < produced; ++unit) {
        const int32_t start = offsets[unit];
        if (start % (length + 1) != 0 || offsets[unit + 1] != start + length ||
            units[unit + 1] != u'A' || (unit > 0 && offsets[unit - 1] == start))
            continue;
        decoded[std::size_t(start / (length + 1))] = IcuControlToWindows(units[unit]);
    }
    return decoded;
}

// Decodes through the table; false, with `text` unfinished, at a code the table leaves to ICU.
bool DecodeWithTable(QByteArrayView bytes, QString& text) {
    // Codes that ICU reads as one character each: nearly every text is decoded with one look-up
    // per character, any other text by ICU.
    static cp932::CodeTable table(DecodeEachCode, kLeftToIcu);
    text.resize(bytes.size());
    char16_t* const start = reinterpret_cast<char16_t*>(text.data());
    char16_t* out = start;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = in + bytes.size();
    while (in < end) {
        char16_t unit = table.single(*in);
        if (unit != kLeftToIcu) {
            ++in;
        } else {
            if (end - in < 2) return false;
            unit = table.pair(in[0], in[1]);
            if (unit == kLeftToIcu) return false;
            in += 2;
        }
        *out++ = unit;
    }
    text.truncate(out - start);
    return true;
}

}  // namespace

struct Cp932Decoder::Converter {
    ConverterPtr converter;
};

Cp932Decoder::Cp932Decoder() : converter_(std::make_unique<Converter>()) {
    converter_->converter = OpenDecodingConverter();
}

Cp932Decoder::~Cp932Decoder() = default;

void Cp932Decoder::decode(QByteArrayView bytes, QString& text) const {
    text.truncate(0);
    if (bytes.isEmpty()) return;
    UConverter* converter = converter_->converter.get();
    if (!converter) {
        text.fill(QChar(0xFFFD), bytes.size());
        return;
    }
    if (!DecodeWithTable(bytes, text)) DecodeWithIcu(converter, bytes, text);
}

Cp932Encoding EncodeCp932(QStringView text) {
    Cp932Encoding encoding;
    if (text.isEmpty()) return encoding;
    const QStringView original = text;
    QString prepared;
    if (std::any_of(text.begin(), text.end(), NeedsPreparing)) {
        prepared.reserve(text.size());
        for (QChar unit : text) prepared.append(PreparedForIcu(unit));
        text = prepared;
    }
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
    for (UnmappableCharacter& character : encoding.unmappable)
        if (original[character.position] == kOneWayCharacter)
            character.character = kOneWayCharacter;
    return encoding;
}

}  // namespace platform::text
