#include "platform/system/FolderFiles.h"

#ifdef _WIN32
#include <QDirIterator>
#include <QFileInfo>
#else
#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace platform::system {

#ifdef _WIN32

QList<FolderFile> ListFolderFiles(const QString& folder, bool withSizes) {
    QList<FolderFile> files;
    QDirIterator entries(folder, QDir::Files | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo info = entries.fileInfo();
        files.append({info.fileName(), withSizes ? info.size() : 0});
    }
    return files;
}

#else

QList<FolderFile> ListFolderFiles(const QString& folder, bool withSizes) {
    QList<FolderFile> files;
    DIR* directory = opendir(QFile::encodeName(folder).constData());
    if (!directory) return files;
    const int directoryFd = dirfd(directory);
    while (const dirent* entry = readdir(directory)) {
        // Hidden entries, "." and ".." among them, are never records.
        if (entry->d_name[0] == '.') continue;
        const bool plain = entry->d_type == DT_REG;
        // A link counts as the file it leads to; an entry of unknown kind is asked for.
        const bool ask = entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN;
        if (!plain && !ask) continue;
        std::int64_t size = 0;
        if (ask || withSizes) {
            struct stat status {};
            if (fstatat(directoryFd, entry->d_name, &status, 0) != 0 || !S_ISREG(status.st_mode))
                continue;
            size = status.st_size;
        }
        files.append({QFile::decodeName(entry->d_name), withSizes ? size : 0});
    }
    closedir(directory);
    return files;
}

#endif

}  // namespace platform::system
