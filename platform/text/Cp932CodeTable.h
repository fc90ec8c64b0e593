#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <string_view>
#include <vector>

// The parts of the code page 932 conversion that do not depend on the system's converter:
// the byte ranges of the code page, the characters Windows writes for their JIS twins, and a
// table of every code's character read once from the system's converter.
namespace platform::text::cp932 {

// The one-byte codes (ASCII and the half-width katakana), the lead bytes and the second bytes
// of the double-byte codes; the few other bytes (0x80, 0xA0, 0xFD to 0xFF) are single bytes
// that only Windows gives a character.
constexpr bool IsOneByteCode(int byte) { return byte < 0x80 || (byte >= 0xA1 && byte <= 0xDF); }
constexpr bool IsLeadByte(int byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}
constexpr bool IsSecondByte(int byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }

// What an invalid or unassigned byte sequence decodes to.
constexpr char16_t kReplacementCharacter = 0xFFFD;

// The single bytes that Windows gives a character of its own, which some converters lack.
struct SingleByteCode {
    char32_t character;
    char byte;
};
inline constexpr SingleByteCode kWindowsSingleBytes[] = {
    {0x0080, '\x80'}, {0xF8F0, '\xA0'}, {0xF8F1, '\xFD'}, {0xF8F2, '\xFE'}, {0xF8F3, '\xFF'},
};

// The JIS forms of characters that the code page holds in their Windows form: a text that
// carries them (typed on another system, pasted from a JIS source) means the Windows
// character, so they are written with its code, as the Windows conversion's best fit does.
struct JisForm {
    char32_t character;
    std::string_view bytes;
};
inline constexpr JisForm kJisForms[] = {
    {0x00A2, "\x81\x91"}, {0x00A3, "\x81\x92"}, {0x00AC, "\x81\xCA"},
    {0x2016, "\x81\x61"}, {0x2212, "\x81\x7C"}, {0x301C, "\x81\x60"},
};

// The code of a JIS form; empty for every other character.
constexpr std::string_view JisFormBytes(char32_t character) {
    for (const JisForm& form : kJisForms)
        if (form.character == character) return form.bytes;
    return {};
}

// Decodes each code of `codes` (all `length` bytes long) on its own: the one code unit it
// decodes to, or `missing` when the system's converter does not decode it to one unit.
using DecodeEachCodeFunction = std::vector<char16_t> (*)(std::string_view codes, int length,
                                                         char16_t missing);

// The code unit of every code, read from the system's converter: a text is decoded with one
// look-up per character. The double-byte codes of a lead byte are read the first time one is
// met, so that a program that decodes a few short texts reads few of them. Safe to use from
// several threads.
class CodeTable {
  public:
    // `missing` marks a code that the converter leaves undecoded.
    CodeTable(DecodeEachCodeFunction decodeEachCode, char16_t missing);

    // The unit of a one-byte code, or `missing` (the lead bytes among them).
    char16_t single(unsigned char byte) const { return single_[byte]; }

    // The unit of a double-byte code, or `missing`.
    char16_t pair(unsigned char lead, unsigned char second) {
        if (!read_[lead].load(std::memory_order_acquire)) readLead(lead);
        return pairs_[std::size_t(lead) << 8 | second];
    }

  private:
    void readLead(unsigned char lead);

    DecodeEachCodeFunction decodeEachCode_;
    char16_t missing_;
    std::array<char16_t, 256> single_;
    // By lead byte and second byte; a lead byte's codes are read once read_ says so.
    std::vector<char16_t> pairs_;
    std::array<std::atomic<bool>, 256> read_{};
    std::mutex reading_;
};

}  // namespace platform::text::cp932
