/*
 * Lists folders and reads and writes files with direct POSIX calls. Paths reach the file functions
 * as bytes, which NativePath and NativePaths make from Qt strings; ReadDirNames encodes its folder
 * itself. Both writers run through one WriteFile, told apart by its sync flag. A failed open gives
 * an empty result or false.
 */
#include "bench/Floors.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bench {

std::vector<std::string> ReadDirNames(const QString& folder, std::int64_t* bytes) {
    std::vector<std::string> names;
    DIR* directory = opendir(QFile::encodeName(folder).constData());
    if (!directory) return names;
    while (const dirent* entry = readdir(directory)) {
        if (entry->d_name[0] == '.') continue;
        names.emplace_back(entry->d_name);
        if (bytes) {
            struct stat status {};
            // Looked up relative to the open folder, so no path is built. An entry whose status
            // cannot be had keeps its name but adds no size.
            if (fstatat(dirfd(directory), entry->d_name, &status, 0) == 0) *bytes += status.st_size;
        }
    }
    closedir(directory);
    return names;
}

QByteArray ReadFilePlain(const std::string& path) {
    QByteArray bytes;
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return bytes;
    char buffer[16384];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, got);
    close(fd);
    return bytes;
}

namespace {

bool WriteFile(const std::string& path, const QByteArray& bytes, bool synced) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    // A short write counts as failure and is not continued.
    bool written = write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    if (synced) written = fsync(fd) == 0 && written;
    written = close(fd) == 0 && written;
    if (!synced || !written) return written;
    // Syncing the folder makes a newly created name last too. `/a/b` gives `/a/`; a path without a
    // slash gives an empty one, and the result is false.
    const int folder = open(path.substr(0, path.rfind('/') + 1).c_str(), O_RDONLY | O_DIRECTORY);
    if (folder < 0) return false;
    written = fsync(folder) == 0;
    return close(folder) == 0 && written;
}

}  // namespace

bool WriteFilePlain(const std::string& path, const QByteArray& bytes) {
    return WriteFile(path, bytes, false);
}

bool WriteFilePlainSynced(const std::string& path, const QByteArray& bytes) {
    return WriteFile(path, bytes, true);
}

std::string NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::vector<std::string> NativePaths(const QString& folder, const QStringList& names) {
    std::vector<std::string> paths;
    for (const QString& name : names) paths.push_back(NativePath(folder + u'/' + name));
    return paths;
}

}  // namespace bench
