/*
 * Decodes codes in batches, all the single bytes in one call and a lead byte's pairs in another,
 * and files each result under its code.
 */
#include "platform/text/Cp932CodeTable.h"

#include <cstdint>
#include <string>

namespace platform::text::cp932 {

CodeTable::CodeTable(DecodeEachCodeFunction decodeEachCode, char16_t missing)
    : decodeEachCode_(decodeEachCode), missing_(missing) {
    std::string singles;
    for (int byte = 0; byte < 256; ++byte)
        if (!IsLeadByte(byte)) singles.push_back(char(byte));
    single_.fill(missing_);
    const std::vector<char16_t> decoded = decodeEachCode_(singles, 1, missing_);
    for (std::size_t i = 0; i < singles.size(); ++i) single_[std::uint8_t(singles[i])] = decoded[i];
    // Full size from the start, so that readLead never moves storage other threads are reading.
    pairs_.assign(256 * 256, missing_);
}

void CodeTable::readLead(unsigned char lead) {
    const std::lock_guard<std::mutex> lock(reading_);
    if (read_[lead].load(std::memory_order_relaxed)) return;
    if (IsLeadByte(lead)) {
        std::string codes;
        for (int second = 0; second < 256; ++second) {
            if (!IsSecondByte(second)) continue;
            codes.push_back(char(lead));
            codes.push_back(char(second));
        }
        const std::vector<char16_t> decoded = decodeEachCode_(codes, 2, missing_);
        // For lead 0x81, i = 1 takes codes[3], which is 0x41, and fills entry 0x8141.
        for (std::size_t i = 0; i < decoded.size(); ++i)
            pairs_[std::size_t(lead) << 8 | std::uint8_t(codes[2 * i + 1])] = decoded[i];
    }
    // Set last, so that a pair() that sees true also sees the entries; a byte that is no lead
    // keeps missing_.
    read_[lead].store(true, std::memory_order_release);
}

}  // namespace platform::text::cp932
