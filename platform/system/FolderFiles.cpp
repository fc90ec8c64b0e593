#include "platform/system/FolderFiles.h"

#ifdef _WIN32
#include <QDirIterator>
#include <QFileInfo>
#else
#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>
#endif

namespace platform::system {

#ifdef _WIN32

QList<FolderFile> ListFolderFiles(const QString& folder, bool withSizes, std::stop_token stop) {
    QList<FolderFile> files;
    QDirIterator entries(folder, QDir::Files | QDir::NoDotAndDotDot);
    while (entries.hasNext() && !stop.stop_requested()) {
        entries.next();
        const QFileInfo info = entries.fileInfo();
        files.append({info.fileName(), withSizes ? info.size() : 0});
    }
    return files;
}

#else

namespace {

// An entry that needs a status call: its size was asked for, or its kind is not known yet.
struct Entry {
    std::string name;
    bool keep = true;
    std::int64_t size = 0;
};

// Asks for the status of entries [begin, end): a plain file (or a link to one) keeps its size,
// anything else is dropped.
void StatEntries(int directoryFd, std::vector<Entry>& entries, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
        Entry& entry = entries[i];
        struct stat status {};
        entry.keep =
            fstatat(directoryFd, entry.name.c_str(), &status, 0) == 0 && S_ISREG(status.st_mode);
        entry.size = status.st_size;
    }
}

// A large folder's status calls run on several threads: each waits on the file system's
// lookup of one name, and a group of 100,000 files would otherwise spend most of its summary
// there.
constexpr std::size_t kEntriesPerThread = 4096;
constexpr std::size_t kMostThreads = 8;

void StatAll(int directoryFd, std::vector<Entry>& entries) {
    const std::size_t threads =
        std::min({kMostThreads, std::size_t(std::max(1u, std::thread::hardware_concurrency())),
                  (entries.size() + kEntriesPerThread - 1) / kEntriesPerThread});
    if (threads <= 1) {
        StatEntries(directoryFd, entries, 0, entries.size());
        return;
    }
    std::vector<std::thread> workers;
    const std::size_t share = (entries.size() + threads - 1) / threads;
    for (std::size_t begin = share; begin < entries.size(); begin += share)
        workers.emplace_back(StatEntries, directoryFd, std::ref(entries), begin,
                             std::min(entries.size(), begin + share));
    StatEntries(directoryFd, entries, 0, std::min(entries.size(), share));
    for (std::thread& worker : workers) worker.join();
}

}  // namespace

QList<FolderFile> ListFolderFiles(const QString& folder, bool withSizes, std::stop_token stop) {
    QList<FolderFile> files;
    DIR* directory = opendir(QFile::encodeName(folder).constData());
    if (!directory) return files;
    const int directoryFd = dirfd(directory);
    // Entries whose status is needed wait in `asked` for the status calls, the others go to
    // the list at once.
    std::vector<Entry> asked;
    while (const dirent* entry = readdir(directory)) {
        if (stop.stop_requested()) break;
        // Hidden entries, "." and ".." among them, are never records.
        if (entry->d_name[0] == '.') continue;
        const bool plain = entry->d_type == DT_REG;
        // A link counts as the file it leads to; an entry of unknown kind is asked for.
        const bool ask = entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN;
        if (!plain && !ask) continue;
        if (ask || withSizes)
            asked.push_back({entry->d_name, true});
        else
            files.append({QFile::decodeName(entry->d_name), 0});
    }
    StatAll(directoryFd, asked);
    closedir(directory);
    files.reserve(files.size() + qsizetype(asked.size()));
    for (const Entry& entry : asked)
        if (entry.keep)
            files.append({QFile::decodeName(entry.name.c_str()), withSizes ? entry.size : 0});
    return files;
}

#endif

}  // namespace platform::system
