#include "platform/text/Cp932.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>

#include "platform/text/Cp932CodeTable.h"

namespace platform::text {
namespace {

// Whether the code's character is written with the code itself.
bool RoundTrips(QByteArrayView code) {
    const QString text = DecodeCp932(code);
    return text.size() == 1 && EncodeCp932(text).bytes == code;
}

// Which codes come back unchanged from a decoding and encoding: the one-byte codes at once, the
// double-byte codes of a lead byte the first time one of them is asked for, so that a program
// that checks a few texts tries few codes. Safe to use from several threads.
class RoundTripCodes {
  public:
    RoundTripCodes() {
        for (int byte = 0; byte < 256; ++byte)
            singles_[std::size_t(byte)] =
                !cp932::IsLeadByte(byte) && RoundTrips(QByteArray(1, char(byte)));
        asciiKept_ =
            std::all_of(singles_.begin(), singles_.begin() + 0x80, [](bool kept) { return kept; });
    }

    // True when every byte below 0x80 is a code that comes back unchanged.
    bool asciiKept() const { return asciiKept_; }
    bool single(unsigned char byte) const { return singles_[byte]; }

    bool pair(unsigned char lead, unsigned char second) {
        if (!read_[lead].load(std::memory_order_acquire)) readLead(lead);
        return pairs_[std::size_t(lead) << 8 | second];
    }

  private:
    void readLead(unsigned char lead) {
        const std::lock_guard lock(reading_);
        if (read_[lead].load(std::memory_order_relaxed)) return;
        for (int trail = 0; trail < 256; ++trail) {
            const char code[] = {char(lead), char(trail)};
            pairs_[std::size_t(lead) << 8 | std::size_t(trail)] =
                cp932::IsSecondByte(trail) && RoundTrips(QByteArrayView(code, 2));
        }
        read_[lead].store(true, std::memory_order_release);
    }

    std::array<bool, 256> singles_{};
    bool asciiKept_ = false;
    // By lead byte and second byte; a lead byte's codes are set once read_ says so.
    std::array<bool, 256 * 256> pairs_{};
    std::array<std::atomic<bool>, 256> read_{};
    std::mutex reading_;
};

}  // namespace

QString DecodeCp932(QByteArrayView bytes) {
    // One decoder a thread, reset for every text: reading many small record files would
    // otherwise spend as long making converters as decoding.
    thread_local const Cp932Decoder decoder;
    QString text;
    decoder.decode(bytes, text);
    return text;
}

bool KeepsCp932Bytes(QByteArrayView bytes) {
    static RoundTripCodes codes;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = in + bytes.size();
    // Runs of ASCII are passed over eight bytes at a time.
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    const bool asciiKept = codes.asciiKept();
    while (in < end) {
        if (asciiKept && end - in >= 8) {
            std::uint64_t eight;
            std::memcpy(&eight, in, sizeof eight);
            if ((eight & kHighBits) == 0) {
                in += 8;
                continue;
            }
        }
        if (codes.single(*in)) {
            ++in;
            continue;
        }
        if (!cp932::IsLeadByte(*in) || end - in < 2 || !codes.pair(in[0], in[1])) return false;
        in += 2;
    }
    return true;
}

QString StorableCp932Text(QStringView text, QList<UnmappableCharacter>* replaced) {
    Cp932Encoding encoding = EncodeCp932(text);
    if (replaced) *replaced = encoding.unmappable;
    if (encoding.unmappable.isEmpty()) return text.toString();
    return DecodeCp932(encoding.bytes);
}

}  // namespace platform::text
