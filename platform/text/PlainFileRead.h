#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform::text {

// The whole content of a file into `bytes`, read with the system's own calls (open, read,
// close): no file object, no status call and no buffered device in between, which for the many
// small files of a group is most of the cost of reading them. `bytes` keeps its memory for the
// next file. False, with `bytes` empty, when the file cannot be opened or read (a folder
// included).
bool ReadFileWithSystemCalls(const QString& path, QByteArray& bytes);

// The same as a new byte array; nothing when the file cannot be opened or read.
inline std::optional<QByteArray> ReadFileWithSystemCalls(const QString& path) {
    QByteArray bytes;
    if (!ReadFileWithSystemCalls(path, bytes)) return std::nullopt;
    return bytes;
}

#ifndef _WIN32
// Reads an open file descriptor to its end into `bytes`, from its start: the size `bytes` has
// is the first read's room (a size one above the file's lets the first read meet the end), and
// it grows as needed. False on a read error (a folder's descriptor included).
bool ReadOpenFileToEnd(int descriptor, QByteArray& bytes);
#endif

}  // namespace platform::text
