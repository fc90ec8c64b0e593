#include <gtest/gtest.h>

#include "platform/text/Cp932.h"
#include "platform/text/TextEncoding.h"

using platform::text::DecodeCp932OrUtf8;
using platform::text::DecodedText;
using platform::text::TextEncoding;
using platform::text::TextEncodingEvidence;

namespace {

QByteArray Cp932(const QString& text) { return platform::text::EncodeCp932(text).bytes; }

}  // namespace

// Each text is decided the same whether it comes whole or byte by byte.
TEST(TextEncoding, DecidesByTheEvidenceOfTheWholeText) {
    const QByteArray bom("\xEF\xBB\xBF");
    const struct {
        const char* what;
        QByteArray bytes;
        TextEncoding encoding;
        QString text;
    } cases[] = {
        {"ascii", "a,b\r\n", TextEncoding::Cp932, "a,b\r\n"},
        {"byte-order mark", bom + "a,b", TextEncoding::Utf8, "a,b"},
        {"mark before katakana pairs", bom + "\xCF\xB4", TextEncoding::Utf8, "ϴ"},
        {"japanese utf-8", QStringLiteral(",,,,山田,メモ\r\n").toUtf8(), TextEncoding::Utf8,
         ",,,,山田,メモ\r\n"},
        {"latin letters in words", QStringLiteral("Café Müller,Straße\r\n").toUtf8(),
         TextEncoding::Utf8, "Café Müller,Straße\r\n"},
        {"a letter cp932 reads as private", QStringLiteral(",à,").toUtf8(), TextEncoding::Utf8,
         ",à,"},
        // Half-width katakana names whose bytes are also two-byte UTF-8 ("ϴ", "ж", "۰").
        {"ﾏｴ", Cp932(",,,,ﾏｴ\r\n"), TextEncoding::Cp932, ",,,,ﾏｴ\r\n"},
        {"ﾐｶ", Cp932(",,,,ﾐｶ,\r\n"), TextEncoding::Cp932, ",,,,ﾐｶ,\r\n"},
        {"ﾛｰ", Cp932("ﾛｰ"), TextEncoding::Cp932, "ﾛｰ"},
        {"ﾃＡ", Cp932("ﾃＡ"), TextEncoding::Cp932, "ﾃＡ"},
        {"katakana pairs outweigh a latin word", Cp932("ﾏｴ,ﾐｶ,") + QByteArray("caf\xC3\xA9"),
         TextEncoding::Cp932, "ﾏｴ,ﾐｶ,cafﾃｩ"},
        // A last character cut off is no UTF-8, however the rest reads.
        {"ends on half-width katakana", Cp932(",,,,ﾏｴ\r\n,,,,ﾏ"), TextEncoding::Cp932,
         ",,,,ﾏｴ\r\n,,,,ﾏ"},
        {"utf-8 cut off", QStringLiteral("メモ").toUtf8() + "\xE3\x83", TextEncoding::Cp932,
         platform::text::DecodeCp932(QStringLiteral("メモ").toUtf8() + "\xE3\x83")},
        {"japanese cp932", Cp932(",,,,山田太郎,ﾔﾏﾀﾞ\r\n"), TextEncoding::Cp932,
         ",,,,山田太郎,ﾔﾏﾀﾞ\r\n"},
        {"overlong form", "\xC0\xAF", TextEncoding::Cp932, platform::text::DecodeCp932("\xC0\xAF")},
    };
    for (const auto& c : cases) {
        const DecodedText decoded = DecodeCp932OrUtf8(c.bytes);
        EXPECT_EQ(decoded.encoding, c.encoding) << c.what;
        EXPECT_EQ(decoded.text, c.text) << c.what;
        TextEncodingEvidence pieces;
        for (const char byte : c.bytes) pieces.add(QByteArrayView(&byte, 1));
        EXPECT_EQ(pieces.encoding(), c.encoding) << c.what << " byte by byte";
    }
}
