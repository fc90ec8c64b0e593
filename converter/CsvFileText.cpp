#include "converter/CsvFileText.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "platform/text/TextEncoding.h"

namespace converter {
namespace {

// The opening bytes of formats that are no text: zip (also the workbooks of today's
// spreadsheets), the older compound-document workbooks, PDF and the common pictures.
constexpr QByteArrayView kBinarySignatures[] = {
    "PK\x03\x04",   "PK\x05\x06", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", "%PDF-", "\x89PNG",
    "\xFF\xD8\xFF", "GIF8",
};

bool IsNotText(QByteArrayView bytes) {
    if (bytes.contains('\0')) return true;
    return std::any_of(std::begin(kBinarySignatures), std::end(kBinarySignatures),
                       [&](QByteArrayView signature) { return bytes.startsWith(signature); });
}

}  // namespace

CsvFileText DecodeCsvBytes(QByteArrayView bytes) {
    if (IsNotText(bytes)) return {CsvFileText::Kind::NotText, QString()};
    platform::text::DecodedText decoded = platform::text::DecodeCp932OrUtf8(bytes);
    return {decoded.encoding == platform::text::TextEncoding::Utf8 ? CsvFileText::Kind::Utf8
                                                                   : CsvFileText::Kind::Cp932,
            std::move(decoded.text)};
}

CsvFileText ReadCsvFile(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return {};
    return DecodeCsvBytes(bytes);
}

}  // namespace converter
