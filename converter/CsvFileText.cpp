#include "converter/CsvFileText.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/text/Cp932.h"

namespace converter {
namespace {

// The file is read in pieces of this size.
constexpr qint64 kPieceBytes = 1 << 20;

// The opening bytes of formats that are no text: zip (also the workbooks of today's
// spreadsheets), the older compound-document workbooks, PDF and the common pictures.
constexpr QByteArrayView kBinarySignatures[] = {
    "PK\x03\x04",   "PK\x05\x06", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", "%PDF-", "\x89PNG",
    "\xFF\xD8\xFF", "GIF8",
};

constexpr qsizetype kLongestSignature = 8;

bool HasBinarySignature(QByteArrayView bytes) {
    return std::any_of(std::begin(kBinarySignatures), std::end(kBinarySignatures),
                       [&](QByteArrayView signature) { return bytes.startsWith(signature); });
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The length of the longest start of `bytes` that ends between two code page 932 characters:
// a lead byte whose trail is still to come is left for the next piece.
qsizetype CompleteCp932Length(QByteArrayView bytes) {
    qsizetype at = 0;
    while (at < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        const bool lead = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
        if (!lead) {
            ++at;
            continue;
        }
        if (at + 1 == bytes.size()) return at;
        const auto trail = static_cast<unsigned char>(bytes[at + 1]);
        at += (trail >= 0x40 && trail <= 0xFC && trail != 0x7F) ? 2 : 1;
    }
    return at;
}

}  // namespace

CsvSurvey SurveyCsvBytes(const std::function<bool(QByteArray& piece)>& nextPiece) {
    CsvSurvey survey;
    platform::text::TextEncodingEvidence evidence;
    QByteArray head;
    bool binary = false;
    char before = '\n';
    const auto take = [&](QByteArray& piece) {
        if (binary || !nextPiece(piece)) return false;
        if (head.size() < kLongestSignature) {
            head += piece.first(std::min(piece.size(), kLongestSignature - head.size()));
            if (HasBinarySignature(head)) binary = true;
        }
        if (piece.contains('\0')) binary = true;
        evidence.add(piece);
        for (const char c : piece) {
            if (IsLineEnd(before) && !IsLineEnd(c)) ++survey.filledLines;
            before = c;
        }
        return true;
    };
    // The bytes as Latin-1 characters: quotes, commas and line ends are single bytes in both
    // encodings and never part of another character, so the cells come out as they will.
    TableRowReader cells(
        [&](QString& text) {
            QByteArray piece;
            if (!take(piece)) return false;
            text.append(QString::fromLatin1(piece));
            return true;
        },
        u",\t");
    qint64 rowsWithCommas = 0, rowsWithTabs = 0;
    while (std::optional<TableRow> row = cells.next()) {
        rowsWithCommas += row->separatorsMet & 1;
        rowsWithTabs += (row->separatorsMet >> 1) & 1;
    }
    survey.commaSeparated = rowsWithCommas > 0 && rowsWithCommas >= rowsWithTabs;
    if (binary)
        survey.kind = CsvKind::NotText;
    else
        survey.kind = evidence.encoding() == platform::text::TextEncoding::Utf8 ? CsvKind::Utf8
                                                                                : CsvKind::Cp932;
    return survey;
}

CsvFile::CsvFile(const QString& path) : file_(path) {
    if (!QFileInfo(path).isFile() || !file_.open(QIODevice::ReadOnly)) return;
    survey_ = SurveyCsvBytes([this](QByteArray& piece) { return readPiece(piece); });
    if (file_.error() != QFileDevice::NoError) survey_ = CsvSurvey();
}

bool CsvFile::readPiece(QByteArray& piece) {
    piece = file_.read(kPieceBytes);
    return !piece.isEmpty() && file_.error() == QFileDevice::NoError;
}

TableRowReader CsvFile::rows() {
    file_.seek(0);
    undecoded_.clear();
    auto utf8 = std::make_shared<QStringDecoder>(QStringDecoder::Utf8);
    return TableRowReader(
        [this, utf8](QString& text) {
            QByteArray piece;
            if (!readPiece(piece)) {
                // A lead byte without its trail at the very end.
                if (undecoded_.isEmpty()) return false;
                text.append(platform::text::DecodeCp932(std::exchange(undecoded_, {})));
                return true;
            }
            if (survey_.kind == CsvKind::Utf8) {
                text.append(utf8->decode(piece));
                return true;
            }
            undecoded_.append(piece);
            const qsizetype complete = CompleteCp932Length(undecoded_);
            text.append(platform::text::DecodeCp932(QByteArrayView(undecoded_).first(complete)));
            undecoded_.remove(0, complete);
            return true;
        },
        survey_.commaSeparated ? u"," : u"\t");
}

}  // namespace converter
