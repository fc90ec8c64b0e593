#pragma once

#include <QByteArrayView>
#include <QString>

namespace platform::text {

enum class TextEncoding { Cp932, Utf8 };

// Decides whether text bytes from another program are UTF-8 or code page 932, by the evidence
// of the whole text, given in pieces of any size:
// - a UTF-8 byte-order mark at the start makes it UTF-8;
// - bytes that are not UTF-8 throughout (a last sequence cut off included) make it code page 932;
// - a sequence of three or four bytes (the UTF-8 form of Japanese text) makes it UTF-8, as
//   code page 932 text almost never forms one;
// - two-byte sequences are weighed: one beside an ASCII letter reads as a Latin letter of a word
//   ("café"), one that code page 932 would read as a control or private character, or as a lead
//   byte without its trail, is UTF-8; any other is a pair of half-width katakana, or half-width
//   katakana and a double-byte character ("ﾏｴ", "ﾐｶ", "ﾃＡ"), and speaks for code page 932.
//   The side with more wins.
// Text of ASCII alone is code page 932.
class TextEncodingEvidence {
  public:
    void add(QByteArrayView bytes);
    // The decision on the bytes given so far, taken as the whole text.
    TextEncoding encoding() const;
    // The text began with the UTF-8 byte-order mark.
    bool hasByteOrderMark() const { return byteOrderMark_ && seen_ >= 3; }

  private:
    void weighPair(unsigned char next, bool atEnd);

    qint64 seen_ = 0;
    // The bytes seen so far match the start of the byte-order mark.
    bool byteOrderMark_ = false;
    bool notUtf8_ = false;
    bool longSequence_ = false;
    qint64 forUtf8_ = 0;
    qint64 forCp932_ = 0;
    // The sequence being read: its bytes so far and how many it needs.
    unsigned char sequence_[4] = {};
    int sequenceLength_ = 0;
    int sequenceNeeded_ = 0;
    // The byte before the sequence, and a two-byte sequence that waits for the byte after it.
    unsigned char before_ = 0;
    unsigned char pairBefore_ = 0;
    unsigned char pair_[2] = {};
    bool pairWaiting_ = false;
};

TextEncoding DetectTextEncoding(QByteArrayView bytes);

struct DecodedText {
    TextEncoding encoding = TextEncoding::Cp932;
    // The text without its byte-order mark.
    QString text;
};

// The bytes decoded in the encoding DetectTextEncoding gives them.
DecodedText DecodeCp932OrUtf8(QByteArrayView bytes);

}  // namespace platform::text
