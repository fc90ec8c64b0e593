#include "TextEncoding.h"

#include "Cp932.h"

namespace platform::text {
namespace {

constexpr unsigned char kByteOrderMark[] = {0xEF, 0xBB, 0xBF};

bool IsAsciiLetter(unsigned char byte) {
    const unsigned char lower = byte | 0x20;
    return lower >= 'a' && lower <= 'z';
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// How many bytes a sequence led by `lead` has (0: no UTF-8 lead byte), and the range its second
// byte must lie in (which keeps out overlong forms, surrogates and code points past U+10FFFF).
struct Lead {
    int length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
};

Lead LeadOf(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF) return {2};
    if (byte == 0xE0) return {3, 0xA0, 0xBF};
    if (byte == 0xED) return {3, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF) return {3};
    if (byte == 0xF0) return {4, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3) return {4};
    if (byte == 0xF4) return {4, 0x80, 0x8F};
    return {};
}

// Whether the two-byte sequence `lead` `trail`, between `before` and `next`, reads better as
// UTF-8 than as code page 932 (see TextEncodingEvidence).
bool PairReadsAsUtf8(unsigned char before, unsigned char trail, unsigned char next, bool atEnd) {
    if (IsAsciiLetter(before) || (!atEnd && IsAsciiLetter(next))) return true;
    if (trail == 0x80 || trail == 0xA0) return true;
    // Code page 932 would take the trail as the lead byte of a character ending with `next`.
    if (trail <= 0x9F) return atEnd || next < 0x40 || next == 0x7F;
    return false;
}

}  // namespace

void TextEncodingEvidence::weighPair(unsigned char next, bool atEnd) {
    ++(PairReadsAsUtf8(pairBefore_, pair_[1], next, atEnd) ? forUtf8_ : forCp932_);
    pairWaiting_ = false;
}

void TextEncodingEvidence::add(QByteArrayView bytes) {
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (seen_ < 3 && byte == kByteOrderMark[seen_] && (seen_ == 0 || byteOrderMark_))
            byteOrderMark_ = true;
        else if (seen_ < 3)
            byteOrderMark_ = false;
        ++seen_;
        if (notUtf8_) continue;
        if (pairWaiting_) weighPair(byte, false);
        if (sequenceNeeded_ > 0) {
            const Lead lead = LeadOf(sequence_[0]);
            const bool fits = sequenceLength_ == 1
                                  ? byte >= lead.secondLow && byte <= lead.secondHigh
                                  : IsContinuation(byte);
            if (!fits) {
                notUtf8_ = true;
                continue;
            }
            sequence_[sequenceLength_++] = byte;
            if (sequenceLength_ < sequenceNeeded_) continue;
            sequenceNeeded_ = 0;
            if (sequenceLength_ > 2) {
                longSequence_ = true;
            } else {
                pairBefore_ = before_;
                pair_[0] = sequence_[0];
                pair_[1] = sequence_[1];
                pairWaiting_ = true;
            }
            before_ = byte;
            continue;
        }
        if (byte < 0x80) {
            before_ = byte;
            continue;
        }
        const Lead lead = LeadOf(byte);
        if (lead.length == 0) {
            notUtf8_ = true;
            continue;
        }
        sequence_[0] = byte;
        sequenceLength_ = 1;
        sequenceNeeded_ = lead.length;
    }
}

TextEncoding TextEncodingEvidence::encoding() const {
    if (hasByteOrderMark()) return TextEncoding::Utf8;
    // A sequence cut off by the end of the text is no UTF-8.
    if (notUtf8_ || sequenceNeeded_ > 0) return TextEncoding::Cp932;
    if (longSequence_) return TextEncoding::Utf8;
    qint64 forUtf8 = forUtf8_, forCp932 = forCp932_;
    if (pairWaiting_) ++(PairReadsAsUtf8(pairBefore_, pair_[1], 0, true) ? forUtf8 : forCp932);
    return forUtf8 > forCp932 ? TextEncoding::Utf8 : TextEncoding::Cp932;
}

TextEncoding DetectTextEncoding(QByteArrayView bytes) {
    TextEncodingEvidence evidence;
    evidence.add(bytes);
    return evidence.encoding();
}

DecodedText DecodeCp932OrUtf8(QByteArrayView bytes) {
    TextEncodingEvidence evidence;
    evidence.add(bytes);
    if (evidence.encoding() == TextEncoding::Cp932)
        return {TextEncoding::Cp932, DecodeCp932(bytes)};
    if (evidence.hasByteOrderMark()) bytes = bytes.sliced(std::size(kByteOrderMark));
    return {TextEncoding::Utf8, QString::fromUtf8(bytes)};
}

}  // namespace platform::text
