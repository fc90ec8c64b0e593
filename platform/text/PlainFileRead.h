#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform::text {

// The largest file that is read whole: records, settings, group names and exchange files are
// a few kilobytes, so that a larger file is none of them (a planted or damaged file) and is
// not read, rather than filling the memory.
inline constexpr qint64 kMaxWholeFileBytes = qint64(4) << 20;

// The whole content of a file into `bytes`, read with the system's own calls (open, read,
// close): no file object, no status call and no buffered device in between, which for the many
// small files of a group is most of the cost of reading them. `bytes` keeps its memory for the
// next file. False, with `bytes` empty, when the file cannot be opened or read (a folder
// included), or is larger than kMaxWholeFileBytes.
bool ReadFileWithSystemCalls(const QString& path, QByteArray& bytes);

// The same as a new byte array; nothing when the file cannot be opened or read, or is too large.
inline std::optional<QByteArray> ReadFileWithSystemCalls(const QString& path) {
    QByteArray bytes;
    if (!ReadFileWithSystemCalls(path, bytes)) return std::nullopt;
    return bytes;
}

#ifndef _WIN32
// Reads an open file descriptor to its end into `bytes`, from its start: the size `bytes` has
// is the first read's room (a size one above the file's lets the first read meet the end), and
// it grows as needed. False on a read error (a folder's descriptor included), and when the file
// holds more than kMaxWholeFileBytes (then `bytes` is empty).
bool ReadOpenFileToEnd(int descriptor, QByteArray& bytes);
#endif

}  // namespace platform::text
