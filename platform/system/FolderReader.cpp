#include "platform/system/FolderReader.h"

#ifdef _WIN32
#include <QFile>

#include "platform/system/SystemShell.h"
#else
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#endif

namespace platform::system {

#ifdef _WIN32

FolderReader::FolderReader(const QString& folder) : folder_(folder) {}

FolderReader::~FolderReader() = default;

bool FolderReader::read(const QString& name, QByteArray& bytes) const {
    bytes.truncate(0);
    if (folder_.isEmpty()) return false;
    QFile file(JoinPath(folder_, name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

#else

FolderReader::FolderReader(const QString& folder)
    : descriptor_(
          ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

FolderReader::~FolderReader() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

namespace {

// Reads from `descriptor` into `bytes` from `offset` on, growing it as needed, to the end of
// the file. False on a read error.
bool ReadToEnd(int descriptor, QByteArray& bytes, qsizetype offset) {
    while (true) {
        if (offset == bytes.size()) bytes.resize(qMax<qsizetype>(4096, bytes.size() * 2));
        const ssize_t got = ::read(descriptor, bytes.data() + offset, bytes.size() - offset);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        offset += got;
    }
    bytes.truncate(offset);
    return true;
}

}  // namespace

bool FolderReader::read(const QString& name, QByteArray& bytes) const {
    bytes.truncate(0);
    if (descriptor_ < 0) return false;
    // O_NONBLOCK keeps a pipe or device of that name from holding the walk up; such entries
    // are refused after the fstat below.
    const int file = ::openat(descriptor_, QFile::encodeName(name).constData(),
                              O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (file < 0) return false;
    struct stat status {};
    bool read = false;
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        // One byte more than the size, so that the first read already meets the end of a file
        // that did not grow.
        bytes.resize(qsizetype(status.st_size) + 1);
        read = ReadToEnd(file, bytes, 0);
    }
    ::close(file);
    if (!read) bytes.truncate(0);
    return read;
}

#endif

}  // namespace platform::system
