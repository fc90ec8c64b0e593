#include "platform/pictures/PictureFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include "platform/text/TextFile.h"

namespace platform::pictures {
namespace {

const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

// A picture without transparency, as a bitmap holds it.
QImage Opaque(const QImage& image) {
    if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    return opaque;
}

// Whether every chunk of the PNG file lies inside the file. A chunk that claims more bytes than
// the file holds (a text chunk of 2 GB in a file of a few hundred bytes) would make the decoder
// reserve all of them before it finds the file too short.
bool PngChunksFit(QFile& file) {
    const qint64 size = file.size();
    qint64 at = kPngSignature.size();
    while (at + 12 <= size) {
        if (!file.seek(at)) return false;
        const QByteArray head = file.read(8);
        if (head.size() != 8) return false;
        const qint64 length = qFromBigEndian<quint32>(head.constData());
        if (length > size - at - 12) return false;
        if (head.endsWith("IEND")) return true;
        at += 12 + length;
    }
    return at == size;
}

std::optional<QImage> Decode(const QString& path, const QByteArray& format) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPictureFileBytes) return std::nullopt;
    if (file.peek(kPngSignature.size()) == kPngSignature && !PngChunksFit(file))
        return std::nullopt;
    if (!file.seek(0)) return std::nullopt;
    QImageReader reader(&file, format);
    reader.setAllocationLimit(kPictureMemoryLimitMegabytes);
    // A reader given a format still guesses from the content when the format does not fit.
    reader.setDecideFormatFromContent(format.isEmpty());
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return Opaque(image);
}

bool HasPngSignature(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(kPngSignature.size()) == kPngSignature;
}

// Half of `difference`, a remainder of one half going to the even neighbour.
int HalfToEven(int difference) {
    const int half = difference / 2;
    return difference % 2 != 0 && half % 2 != 0 ? half + 1 : half;
}

}  // namespace

std::optional<QImage> ReadPictureFile(const QString& path) {
    if (path.right(4).compare(QStringLiteral(".png"), Qt::CaseInsensitive) == 0) {
        if (!HasPngSignature(path)) return std::nullopt;
        return Decode(path, QByteArrayLiteral("png"));
    }
    return Decode(path, QByteArray());
}

std::optional<QImage> ReadStoredPicture(const QString& path) { return Decode(path, QByteArray()); }

QImage SquarePicture(const QImage& image, int side) {
    const int width = image.width(), height = image.height();
    const QRect square = width > height ? QRect(HalfToEven(width - height), 0, height, height)
                                        : QRect(0, HalfToEven(height - width), width, width);
    return Opaque(
        image.copy(square).scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QByteArray BitmapFileBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A 32-bit picture without alpha is written with 24 bits per pixel.
    Opaque(image).save(&buffer, "BMP");
    return bytes;
}

text::WriteOutcome WriteBitmapFile(const QString& path, const QImage& image,
                                   const text::WritePolicy& policy) {
    const QByteArray bytes = BitmapFileBytes(image);
    if (bytes.isEmpty()) return text::WriteOutcome::Failed;
    return text::WriteFileAtomically(path, bytes, policy);
}

}  // namespace platform::pictures
