#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

// The plain system calls on the same files, the floor under every figure: what reading a
// folder, reading a file or writing one costs before any text, layout or window work.
namespace bench {

// The names of a folder's entries through opendir/readdir, as bytes, unsorted; with the
// sizes added up through fstatat when `bytes` is given.
std::vector<std::string> ReadDirNames(const QString& folder, std::int64_t* bytes = nullptr);

// A whole file through open/read/close.
QByteArray ReadFilePlain(const std::string& path);

// Creates or truncates the file and writes the bytes: open/write/close, no temporary file.
bool WriteFilePlain(const std::string& path, const QByteArray& bytes);

// The same made lasting: the file synced before it is closed, and then its folder.
bool WriteFilePlainSynced(const std::string& path, const QByteArray& bytes);

// The native form of a path, and of the paths of files in a folder.
std::string NativePath(const QString& path);
std::vector<std::string> NativePaths(const QString& folder, const QStringList& names);

}  // namespace bench
