#include "platform/pictures/PictureFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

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

std::optional<QImage> Decode(const QString& path, const QByteArray& format) {
    QImageReader reader(path, format);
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
