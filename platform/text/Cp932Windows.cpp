#include "platform/text/Cp932.h"

#include <windows.h>

#include <string_view>
#include <vector>

#include "platform/text/Cp932CodeTable.h"

namespace platform::text {
namespace {

constexpr UINT kCodePage = 932;

// The character of a single byte that only Windows itself decodes, or `missing`.
char16_t WindowsSingleByte(char byte, char16_t missing) {
    for (const cp932::SingleByteCode& single : cp932::kWindowsSingleBytes)
        if (single.byte == byte) return char16_t(single.character);
    return missing;
}

// Decodes each code on its own, refusing what the system has no character for, so that an
// unassigned code is told apart from the code of "・", the code page's default character.
// Converters built from the published table (Wine's) lack some single bytes of Windows'.
std::vector<char16_t> DecodeEachCode(std::string_view codes, int length, char16_t missing) {
    std::vector<char16_t> decoded;
    decoded.reserve(codes.size() / std::size_t(length));
    for (std::size_t at = 0; at + std::size_t(length) <= codes.size(); at += std::size_t(length)) {
        wchar_t units[2] = {};
        const int count = MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, codes.data() + at,
                                              length, units, 2);
        if (count == 1)
            decoded.push_back(char16_t(units[0]));
        else
            decoded.push_back(length == 1 ? WindowsSingleByte(codes[at], missing) : missing);
    }
    return decoded;
}

cp932::CodeTable& Table() {
    static cp932::CodeTable table(DecodeEachCode, cp932::kReplacementCharacter);
    return table;
}

// The code page's bytes of one character without a best fit; empty when it has none. "?" is
// the default character, so the used-default flag tells a "?" written for it from its own.
std::string_view EncodedCharacter(QStringView character, char32_t codePoint, char (&bytes)[4]) {
    const std::string_view jisForm = cp932::JisFormBytes(codePoint);
    if (!jisForm.empty()) return jisForm;
    for (const cp932::SingleByteCode& single : cp932::kWindowsSingleBytes)
        if (single.character == codePoint) return std::string_view(&single.byte, 1);
    BOOL usedDefault = FALSE;
    const int count = WideCharToMultiByte(
        kCodePage, WC_NO_BEST_FIT_CHARS, reinterpret_cast<const wchar_t*>(character.utf16()),
        int(character.size()), bytes, int(sizeof bytes), "?", &usedDefault);
    if (count <= 0 || usedDefault) return {};
    return std::string_view(bytes, std::size_t(count));
}

// One conversion of the whole text; false when some character of it has no code.
bool EncodeWhole(QStringView text, QByteArray& bytes) {
    // Every UTF-16 code unit gives at most two bytes.
    bytes.resize(text.size() * 2);
    BOOL usedDefault = FALSE;
    const int count = WideCharToMultiByte(
        kCodePage, WC_NO_BEST_FIT_CHARS, reinterpret_cast<const wchar_t*>(text.utf16()),
        int(text.size()), bytes.data(), int(bytes.size()), "?", &usedDefault);
    if (count <= 0 || usedDefault) return false;
    bytes.truncate(count);
    return true;
}

}  // namespace

// The system's converter is a plain function call; the decoder needs nothing of its own.
struct Cp932Decoder::Converter {};

Cp932Decoder::Cp932Decoder() = default;

Cp932Decoder::~Cp932Decoder() = default;

void Cp932Decoder::decode(QByteArrayView bytes, QString& text) const {
    cp932::CodeTable& table = Table();
    text.resize(bytes.size());
    char16_t* const start = reinterpret_cast<char16_t*>(text.data());
    char16_t* out = start;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = in + bytes.size();
    while (in < end) {
        if (cp932::IsLeadByte(*in)) {
            // A lead byte takes its second byte along, assigned or not; a byte that cannot be a
            // second byte is read as a character of its own.
            if (end - in >= 2 && cp932::IsSecondByte(in[1])) {
                *out++ = table.pair(in[0], in[1]);
                in += 2;
            } else {
                *out++ = cp932::kReplacementCharacter;
                ++in;
            }
        } else {
            *out++ = table.single(*in++);
        }
    }
    text.truncate(out - start);
}

Cp932Encoding EncodeCp932(QStringView text) {
    Cp932Encoding encoding;
    if (text.isEmpty() || EncodeWhole(text, encoding.bytes)) return encoding;
    // Some character has no code: the text is written character by character, to tell which.
    encoding.bytes.clear();
    qsizetype at = 0;
    while (at < text.size()) {
        // A lone surrogate is a character of its own.
        const bool pair =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        const char32_t codePoint =
            pair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
        char bytes[4];
        const std::string_view encoded =
            EncodedCharacter(text.sliced(at, length), codePoint, bytes);
        if (encoded.empty()) {
            encoding.bytes.append('?');
            encoding.unmappable.append({at, codePoint});
        } else {
            encoding.bytes.append(encoded.data(), qsizetype(encoded.size()));
        }
        at += length;
    }
    return encoding;
}

}  // namespace platform::text
