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
#include <cstring>
#include <memory>
#include <string>
#include <vector>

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
        result.files.push_back({std::uint32_t(result.names.size()), std::uint32_t(name.size()),
                                withSizes ? info.size() : 0});
        result.names += name;
    }
    return result;
}

#else

namespace {

// A file whose status is needed: its size was asked for or its kind is not known. Its name bytes,
// ended by a NUL, lie in a buffer of their own for the status call.
struct Asked {
    std::size_t file = 0;
    std::size_t name = 0;
    bool keep = false;
};

// A large folder's status calls run on several threads: each waits on the file system's
// lookup of one name, and a group of 100,000 files would otherwise spend most of its summary
// there.
constexpr std::size_t kAskedPerThread = 4096;

// The folder's records are read this much at a time into one buffer (a stop waits for one
// reading at most).
constexpr std::size_t kRecordsRead = 64 * 1024;

// What a folder's own size (the space its records take on disk) tells of its names: a generated
// ext4 group folder takes some 48 bytes for each file and 4 for each code unit of its names.
// The room made for the files and the names counts fewer bytes for each, so that it seldom
// falls short (which costs growing it); room never written takes no memory.
constexpr std::size_t kFolderBytesPerFile = 32;
constexpr std::size_t kFolderBytesPerUnit = 2;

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

// The names' text, written from the start: grown (keeping what is written) when a name would not
// fit, cut to the written part at the end.
class NamesText {
  public:
    NamesText(QString& text, std::size_t expected) : text_(text) {
        text_.resize(qsizetype(std::max<std::size_t>(expected, 256)));
    }
    // Room for `units` more code units at the end of the written part.
    QChar* room(std::size_t units) {
        if (written_ + units > std::size_t(text_.size()))
            text_.resize(qsizetype(std::max(written_ + units, 2 * std::size_t(text_.size()))));
        return text_.data() + written_;
    }
    std::size_t written() const { return written_; }
    void wrote(std::size_t units) { written_ += units; }
    void finish() {
        text_.resize(qsizetype(written_));
        text_.squeeze();
    }

  private:
    QString& text_;
    std::size_t written_ = 0;
};

}  // namespace

FolderFiles ListFolderFiles(const QString& folder, bool withSizes, std::stop_token stop) {
    FolderFiles result;
    const int directoryFd =
        open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directoryFd < 0) return result;
    struct stat folderStatus {};
    const std::size_t folderBytes = fstat(directoryFd, &folderStatus) == 0
                                        ? std::size_t(std::max<off_t>(folderStatus.st_size, 0))
                                        : 0;
    NamesText names(result.names, folderBytes / kFolderBytesPerUnit);
    result.files.reserve(folderBytes / kFolderBytesPerFile);
    QStringDecoder decoder(QStringDecoder::System, QStringDecoder::Flag::Stateless);
    std::vector<Asked> asked;
    std::string askedNames;
    const auto records = std::make_unique_for_overwrite<char[]>(kRecordsRead);
    // Each name is decoded as it is read; a read that fails ends the listing as its end does.
    ssize_t read = 0;
    while (!stop.stop_requested() &&
           (read = getdents64(directoryFd, records.get(), kRecordsRead)) > 0) {
        for (ssize_t at = 0; at < read;) {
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
            const std::size_t length = std::strlen(name);
            if (ask || withSizes) {
                asked.push_back({result.files.size(), askedNames.size()});
                askedNames.append(name, length + 1);
            }
            // A byte never gives more than one UTF-16 code unit.
            QChar* const out = names.room(length);
            qsizetype decoded =
                DecodeWellFormedUtf8(reinterpret_cast<const unsigned char*>(name), length, out);
            if (decoded < 0)
                decoded =
                    decoder.appendToBuffer(out, QByteArrayView(name, qsizetype(length))) - out;
            result.files.push_back({std::uint32_t(names.written()), std::uint32_t(decoded), 0});
            names.wrote(std::size_t(decoded));
        }
    }
    names.finish();
    ForEachRange(asked.size(), kAskedPerThread, [&](IndexRange range) {
        for (std::size_t i = range.begin; i < range.end; ++i) {
            struct stat status {};
            asked[i].keep =
                fstatat(directoryFd, askedNames.data() + asked[i].name, &status, 0) == 0 &&
                S_ISREG(status.st_mode);
            if (withSizes) result.files[asked[i].file].size = status.st_size;
        }
    });
    close(directoryFd);
    // The entries that are no record files go; their names stay in the text, unused.
    if (std::any_of(asked.begin(), asked.end(), [](const Asked& entry) { return !entry.keep; })) {
        std::size_t kept = 0;
        std::size_t next = 0;
        for (std::size_t file = 0; file < result.files.size(); ++file) {
            const bool wasAsked = next < asked.size() && asked[next].file == file;
            const bool keep = !wasAsked || asked[next].keep;
            if (wasAsked) ++next;
            if (keep) result.files[kept++] = result.files[file];
        }
        result.files.resize(kept);
    }
    return result;
}

#endif

}  // namespace platform::system
