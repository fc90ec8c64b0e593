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
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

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

// A record of the folder as the system gives it: where its name lies in the records read (and,
// once decoded, from where its range of entries writes names in the names' text), whether it is
// a record file (a plain file, or a link to one) and its size when that was asked for.
struct Entry {
    std::uint32_t name = 0;
    std::uint32_t length = 0;
    // Where the decoded name lies in the names' text; before the decoding, the name bytes of the
    // entries before this one, where the decoded names of a range of entries begin (a byte never
    // gives more than one UTF-16 code unit).
    std::uint32_t text = 0;
    bool keep = true;
    std::int64_t size = 0;
};

// A large folder's status calls run on several threads: each waits on the file system's
// lookup of one name, and a group of 100,000 files would otherwise spend most of its summary
// there. Its names are decoded on several threads too.
constexpr std::size_t kEntriesPerThread = 4096;

// The folder's records are read straight into one buffer, at least and at most this much at a
// time (a stop waits for one reading at most); the names stay there, each ended by a NUL, for
// the status calls and the decoding.
constexpr std::size_t kLeastRead = 64 * 1024;
constexpr std::size_t kMostRead = 1024 * 1024;

struct FreeBuffer {
    void operator()(char* buffer) const { std::free(buffer); }
};

// All records of an open folder, as getdents64 writes them, and their size in bytes; no
// buffer when the folder cannot be read. The buffer is sized from the folder's own size (the
// space its records take on disk, close to what they take here) and grown by reallocation,
// which moves no pages of a large buffer. Ends early when `stop` is requested.
std::unique_ptr<char[], FreeBuffer> ReadRecords(int directoryFd, std::size_t& size,
                                                std::stop_token stop) {
    struct stat status {};
    std::size_t capacity = kLeastRead;
    if (fstat(directoryFd, &status) == 0 && status.st_size > 0)
        capacity = std::max(capacity, std::size_t(status.st_size) + kLeastRead);
    std::unique_ptr<char[], FreeBuffer> records(static_cast<char*>(std::malloc(capacity)));
    size = 0;
    while (records && !stop.stop_requested()) {
        if (capacity - size < kLeastRead) {
            capacity *= 2;
            char* const grown = static_cast<char*>(std::realloc(records.get(), capacity));
            if (!grown) return nullptr;
            (void)records.release();
            records.reset(grown);
        }
        const ssize_t read =
            getdents64(directoryFd, records.get() + size, std::min(capacity - size, kMostRead));
        if (read < 0) return nullptr;
        if (read == 0) break;
        size += std::size_t(read);
    }
    return records;
}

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
    const int directoryFd =
        open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directoryFd < 0) return result;
    std::size_t size = 0;
    const std::unique_ptr<char[], FreeBuffer> records = ReadRecords(directoryFd, size, stop);
    if (!records) {
        close(directoryFd);
        return result;
    }
    std::vector<Entry> entries;
    // Most records hold a name of a few dozen bytes.
    entries.reserve(size / 40);
    // The entries whose status is needed: their size was asked for or their kind is not known.
    std::vector<std::size_t> asked;
    std::uint32_t nameBytes = 0;
    for (std::size_t at = 0; at < size;) {
        const auto* const record = reinterpret_cast<const dirent64*>(records.get() + at);
        at += record->d_reclen;
        const char* const name = record->d_name;
        // Hidden entries, "." and ".." among them, are never records.
        if (name[0] == '.') {
            if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0)
                result.hidden.append(QFile::decodeName(name));
            continue;
        }
        const bool plain = record->d_type == DT_REG;
        // A link counts as the file it leads to; an entry of unknown kind is asked for.
        const bool ask = record->d_type == DT_LNK || record->d_type == DT_UNKNOWN;
        if (!plain && !ask) continue;
        if (ask || withSizes) asked.push_back(entries.size());
        const auto length = std::uint32_t(std::strlen(name));
        entries.push_back({std::uint32_t(name - records.get()), length, nameBytes});
        nameBytes += length;
    }
    ForEachRange(asked.size(), kEntriesPerThread, [&](IndexRange range) {
        for (std::size_t i = range.begin; i < range.end; ++i) {
            Entry& entry = entries[asked[i]];
            struct stat status {};
            entry.keep = fstatat(directoryFd, records.get() + entry.name, &status, 0) == 0 &&
                         S_ISREG(status.st_mode);
            entry.size = status.st_size;
        }
    });
    close(directoryFd);

    // The names of each range of entries are decoded one after the other from where its first
    // entry's bytes would begin: on one thread the text holds no room between names, and the
    // ranges of several threads never meet.
    result.names.resize(qsizetype(nameBytes));
    QChar* const names = result.names.data();
    const std::vector<IndexRange> ranges = SplitForThreads(entries.size(), kEntriesPerThread);
    RunOnThreads(ranges, [&](IndexRange range) {
        if (range.begin == range.end) return;
        QStringDecoder decoder(QStringDecoder::System, QStringDecoder::Flag::Stateless);
        QChar* out = names + entries[range.begin].text;
        for (std::size_t i = range.begin; i < range.end; ++i) {
            Entry& entry = entries[i];
            if (!entry.keep) continue;
            const char* const from = records.get() + entry.name;
            const qsizetype decoded = DecodeWellFormedUtf8(
                reinterpret_cast<const unsigned char*>(from), entry.length, out);
            QChar* const end =
                decoded >= 0 ? out + decoded
                             : decoder.appendToBuffer(out, QByteArrayView(from, entry.length));
            entry.text = std::uint32_t(out - names);
            entry.length = std::uint32_t(end - out);
            out = end;
        }
    });
    result.files.reserve(entries.size());
    for (const Entry& entry : entries)
        if (entry.keep)
            result.files.push_back(
                {qsizetype(entry.text), qsizetype(entry.length), withSizes ? entry.size : 0});
    return result;
}

#endif

}  // namespace platform::system
