#include "platform/system/FolderFiles.h"

#ifdef _WIN32
#include <QDirIterator>
#include <QFileInfo>
#else
#include <QFile>
#include <QStringDecoder>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "platform/system/ParallelRanges.h"
#endif

namespace platform::system {

#ifdef _WIN32

FolderFiles ListFolderFiles(const QString& folder, bool withSizes, std::stop_token stop) {
    FolderFiles result;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    while (entries.hasNext() && !stop.stop_requested()) {
        entries.next();
        const QFileInfo info = entries.fileInfo();
        const QString name = info.fileName();
        // A dot names a hidden file here too (the writer's temporary files among them), also
        // when the system's hidden flag is not set.
        if (name.startsWith(u'.')) {
            result.hidden.append(name);
            continue;
        }
        if (info.isHidden()) continue;
        result.files.push_back({result.names.size(), name.size(), withSizes ? info.size() : 0});
        result.names += name;
    }
    return result;
}

#else

namespace {

// An entry as the system gives it: its name's place in the folder's name bytes (and, once
// decoded, in the names' text), whether it is a record file (a plain file, or a link to one) and
// its size when that was asked for.
struct Entry {
    std::size_t offset = 0;
    std::size_t length = 0;
    bool keep = true;
    std::int64_t size = 0;
};

// A large folder's status calls run on several threads: each waits on the file system's
// lookup of one name, and a group of 100,000 files would otherwise spend most of its summary
// there. Its names are decoded on several threads too.
constexpr std::size_t kEntriesPerThread = 4096;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes a name of well-formed UTF-8 (the system's file-name encoding here) to `out`, which has
// room for one code unit per byte; returns the units written, or -1 for any other bytes (ill-formed
// sequences, and a byte order mark at the start), which the system's decoder then takes. Names
// are short and mostly not ASCII: this costs a fraction of the general decoder's call per name.
qsizetype DecodeWellFormedUtf8(const unsigned char* bytes, std::size_t size, QChar* out) {
    const unsigned char* const end = bytes + size;
    if (size >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) return -1;
    QChar* const start = out;
    while (bytes < end) {
        const unsigned lead = *bytes;
        const std::size_t left = std::size_t(end - bytes);
        if (lead < 0x80) {
            *out++ = QChar(char16_t(lead));
            ++bytes;
        } else if (lead >= 0xC2 && lead < 0xE0 && left >= 2 && IsContinuation(bytes[1])) {
            *out++ = QChar(char16_t((lead & 0x1F) << 6 | (bytes[1] & 0x3F)));
            bytes += 2;
        } else if (lead >= 0xE0 && lead < 0xF0 && left >= 3 && IsContinuation(bytes[1]) &&
                   IsContinuation(bytes[2])) {
            const char32_t unit = (lead & 0x0F) << 12 | (bytes[1] & 0x3F) << 6 | (bytes[2] & 0x3F);
            // Overlong forms and surrogates are not well-formed.
            if (unit < 0x800 || QChar::isSurrogate(unit)) return -1;
            *out++ = QChar(char16_t(unit));
            bytes += 3;
        } else if (lead >= 0xF0 && lead < 0xF5 && left >= 4 && IsContinuation(bytes[1]) &&
                   IsContinuation(bytes[2]) && IsContinuation(bytes[3])) {
            const char32_t point = (lead & 0x07) << 18 | (bytes[1] & 0x3F) << 12 |
                                   (bytes[2] & 0x3F) << 6 | (bytes[3] & 0x3F);
            if (point < 0x10000 || point > 0x10FFFF) return -1;
            *out++ = QChar(QChar::highSurrogate(point));
            *out++ = QChar(QChar::lowSurrogate(point));
            bytes += 4;
        } else {
            return -1;
        }
    }
    return out - start;
}

}  // namespace

FolderFiles ListFolderFiles(const QString& folder, bool withSizes, std::stop_token stop) {
    FolderFiles result;
    DIR* directory = opendir(QFile::encodeName(folder).constData());
    if (!directory) return result;
    const int directoryFd = dirfd(directory);
    // The names as the system gives them, each followed by a NUL for the status calls.
    std::string bytes;
    std::vector<Entry> entries;
    // The entries whose status is needed: their size was asked for or their kind is not known.
    std::vector<std::size_t> asked;
    while (const dirent* entry = readdir(directory)) {
        if (stop.stop_requested()) break;
        // Hidden entries, "." and ".." among them, are never records.
        if (entry->d_name[0] == '.') {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                result.hidden.append(QFile::decodeName(entry->d_name));
            continue;
        }
        const bool plain = entry->d_type == DT_REG;
        // A link counts as the file it leads to; an entry of unknown kind is asked for.
        const bool ask = entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN;
        if (!plain && !ask) continue;
        if (ask || withSizes) asked.push_back(entries.size());
        const std::size_t length = std::strlen(entry->d_name);
        entries.push_back({bytes.size(), length});
        bytes.append(entry->d_name, length + 1);
    }
    ForEachRange(asked.size(), kEntriesPerThread, [&](IndexRange range) {
        for (std::size_t i = range.begin; i < range.end; ++i) {
            Entry& entry = entries[asked[i]];
            struct stat status {};
            entry.keep = fstatat(directoryFd, bytes.data() + entry.offset, &status, 0) == 0 &&
                         S_ISREG(status.st_mode);
            entry.size = status.st_size;
        }
    });
    closedir(directory);

    // Each name is decoded to the place its bytes have in `bytes` (a byte never gives more than
    // one UTF-16 code unit), so that the names of a large folder are decoded on several threads.
    result.names.resize(qsizetype(bytes.size()));
    QChar* const names = result.names.data();
    ForEachRange(entries.size(), kEntriesPerThread, [&](IndexRange range) {
        QStringDecoder decoder(QStringDecoder::System, QStringDecoder::Flag::Stateless);
        for (std::size_t i = range.begin; i < range.end; ++i) {
            Entry& entry = entries[i];
            if (!entry.keep) continue;
            QChar* const name = names + entry.offset;
            const char* const from = bytes.data() + entry.offset;
            const qsizetype decoded = DecodeWellFormedUtf8(
                reinterpret_cast<const unsigned char*>(from), entry.length, name);
            entry.length = std::size_t(
                decoded >= 0
                    ? decoded
                    : decoder.appendToBuffer(name, QByteArrayView(from, qsizetype(entry.length))) -
                          name);
        }
    });
    result.files.reserve(entries.size());
    for (const Entry& entry : entries)
        if (entry.keep)
            result.files.push_back(
                {qsizetype(entry.offset), qsizetype(entry.length), withSizes ? entry.size : 0});
    return result;
}

#endif

}  // namespace platform::system
