#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

#include "platform/text/TextFile.h"

namespace platform::pictures {

// The largest picture file read, and the most memory its decoded picture may take: far beyond
// the photos of today's cameras, so that a damaged or crafted file cannot fill the memory.
inline constexpr qint64 kMaxPictureFileBytes = qint64(128) << 20;
inline constexpr int kPictureMemoryLimitMegabytes = 256;

// Reads a picture file as the record pictures take it. A name ending in ".png" (in any case)
// must begin with the PNG signature and is decoded as PNG; any other file goes to the picture
// loader, which tells BMP, JPEG, GIF, icon and PNG files by their content. Transparent parts
// become white. Nothing when the file cannot be read as a picture, is larger than
// kMaxPictureFileBytes, would take more than kPictureMemoryLimitMegabytes, or is a PNG file
// with a chunk that claims more bytes than the file holds.
std::optional<QImage> ReadPictureFile(const QString& path);

// Reads a stored picture (a bitmap file without extension, or any picture the loader reads).
std::optional<QImage> ReadStoredPicture(const QString& path);

// The centred square of `image` (a wide picture loses equal strips at left and right, a tall
// one at top and bottom; an odd remainder rounds the offset to the even neighbour), resampled
// by area averaging to `side` × `side` pixels.
QImage SquarePicture(const QImage& image, int side);

// The picture as a Windows bitmap file of 24 bits per pixel.
QByteArray BitmapFileBytes(const QImage& image);

// Writes the picture as a 24-bit bitmap file, whole and atomically (the old file stays as it
// was when the write fails); a link there is written through only as `policy` allows.
[[nodiscard]] text::WriteOutcome WriteBitmapFile(const QString& path, const QImage& image,
                                                 const text::WritePolicy& policy);

}  // namespace platform::pictures
