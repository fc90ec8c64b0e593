#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <memory>

namespace platform::text {

// A character of a text that code page 932 cannot hold. `position` counts UTF-16 code units
// from the start of the encoded text; `character` is the whole code point (a lone surrogate
// is reported as itself).
struct UnmappableCharacter {
    qsizetype position = 0;
    char32_t character = 0;
    friend bool operator==(const UnmappableCharacter&, const UnmappableCharacter&) = default;
};

struct Cp932Encoding {
    QByteArray bytes;
    // Every character written as "?" because code page 932 has no code for it, in text order.
    QList<UnmappableCharacter> unmappable;
};

// Decodes code page 932 bytes as Windows does, the single bytes 0x80, 0xA0 and 0xFD to 0xFF
// included (U+0080, U+F8F0 to U+F8F3). Invalid or unassigned byte sequences become U+FFFD, one
// for a lead byte and its trail; a byte that cannot be a trail is read as a character of its own.
QString DecodeCp932(QByteArrayView bytes);

// DecodeCp932 for many texts one after another: the converter is made once and the text's
// buffer is reused, so that decoding a file costs no more than the conversion itself. One
// decoder serves one thread.
class Cp932Decoder {
  public:
    Cp932Decoder();
    ~Cp932Decoder();
    Cp932Decoder(const Cp932Decoder&) = delete;
    Cp932Decoder& operator=(const Cp932Decoder&) = delete;

    // Replaces `text` by the decoded bytes; its memory is kept for the next call.
    void decode(QByteArrayView bytes, QString& text) const;

  private:
    struct Converter;
    std::unique_ptr<Converter> converter_;
};

// Encodes to code page 932. A character held by several codes (the NEC and IBM duplicates) gets
// the code Windows gives it. The JIS forms "〜", "‖", "−", "¢", "£", "¬" are written as the
// Windows characters "～", "∥", "－", "￠", "￡", "￢". A character without a code is written as
// "?" (as the Windows ANSI conversion does) and reported, so that callers can tell the user
// what is stored.
Cp932Encoding EncodeCp932(QStringView text);

// Whether DecodeCp932 and then EncodeCp932 give the bytes back unchanged: every byte is a
// one-byte code or, with the next byte, a double-byte code, and its character is written with
// that same code. False for bytes that hold an invalid or unassigned code (it decodes to U+FFFD),
// a lead byte without its trail, or the code of a character that is written with another one
// (the NEC and IBM duplicates). In bytes that pass, a byte below 0x40 is always a character of
// its own, so text work on such ASCII characters can be done on the bytes.
bool KeepsCp932Bytes(QByteArrayView bytes);

// The text with every character that code page 932 cannot hold replaced by "?": the text
// that reads back from a file written with EncodeCp932.
QString StorableCp932Text(QStringView text, QList<UnmappableCharacter>* replaced = nullptr);

}  // namespace platform::text
