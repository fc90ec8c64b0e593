#include "converter/CsvFileText.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

#include "platform/text/Cp932.h"

namespace converter {
namespace {

// The opening bytes of formats that are no text: zip (also the workbooks of today's
// spreadsheets), the older compound-document workbooks, PDF and the common pictures.
constexpr QByteArrayView kBinarySignatures[] = {
    "PK\x03\x04",   "PK\x05\x06", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", "%PDF-", "\x89PNG",
    "\xFF\xD8\xFF", "GIF8",
};
constexpr QByteArrayView kUtf8Bom = "\xEF\xBB\xBF";

bool IsNotText(QByteArrayView bytes) {
    if (bytes.contains('\0')) return true;
    return std::any_of(std::begin(kBinarySignatures), std::end(kBinarySignatures),
                       [&](QByteArrayView signature) { return bytes.startsWith(signature); });
}

std::optional<QString> StrictUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

bool IsAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
}

// Code page 932 text that happens to be valid UTF-8: a clean reading with double-byte
// characters, where the UTF-8 reading holds only two-byte characters (Latin, Greek, ...).
bool ReadsAsCp932(QByteArrayView bytes, const QString& cp932, const QString& utf8) {
    if (cp932.contains(QChar(0xFFFD))) return false;
    if (std::any_of(utf8.begin(), utf8.end(), [](QChar c) { return c.unicode() >= 0x800; }))
        return false;
    // Fewer characters than bytes: some were read as double-byte characters.
    return cp932.size() < bytes.size();
}

}  // namespace

CsvFileText DecodeCsvBytes(QByteArrayView bytes) {
    if (IsNotText(bytes)) return {CsvFileText::Kind::NotText, QString()};
    if (bytes.startsWith(kUtf8Bom))
        return {CsvFileText::Kind::Utf8, QString::fromUtf8(bytes.sliced(kUtf8Bom.size()))};
    QString cp932 = platform::text::DecodeCp932(bytes);
    if (!IsAscii(bytes)) {
        std::optional<QString> utf8 = StrictUtf8(bytes);
        if (utf8 && !ReadsAsCp932(bytes, cp932, *utf8))
            return {CsvFileText::Kind::Utf8, std::move(*utf8)};
    }
    return {CsvFileText::Kind::Cp932, std::move(cp932)};
}

CsvFileText ReadCsvFile(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return {};
    return DecodeCsvBytes(bytes);
}

}  // namespace converter
