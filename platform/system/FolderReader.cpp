#include "platform/system/FolderReader.h"

#ifdef _WIN32
#include <QFile>

#include "platform/system/SystemShell.h"
#include "platform/text/PlainFileRead.h"
#else
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/text/PlainFileRead.h"
#include "platform/trace/Trace.h"
#endif

namespace platform::system {

#ifdef _WIN32

FolderReader::FolderReader(const QString& folder) : folder_(folder) {}

FolderReader::~FolderReader() = default;

bool FolderReader::read(const QString& name, QByteArray& bytes) const {
    bytes.truncate(0);
    if (folder_.isEmpty()) return false;
    QFile file(JoinPath(folder_, name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        file.size() > platform::text::kMaxWholeFileBytes)
        return false;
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

bool FolderReader::read(const QString& name, QByteArray& bytes) const {
    bytes.truncate(0);
    if (descriptor_ < 0) return false;
    // O_NONBLOCK keeps a pipe or device of that name from holding the walk up; such entries
    // are refused after the fstat below.
    const int file = ::openat(descriptor_, QFile::encodeName(name).constData(),
                              O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (file < 0) {
        // A missing file is an answer the readers expect; anything else is traced.
        if (errno != ENOENT)
            qCInfo(trace::files, "cannot open %ls for reading: %s", qUtf16Printable(name),
                   std::strerror(errno));
        return false;
    }
    struct stat status {};
    bool read = false;
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
        status.st_size <= platform::text::kMaxWholeFileBytes) {
        // One byte more than the size, so that the first read already meets the end of a file
        // that did not grow.
        bytes.resize(qsizetype(status.st_size) + 1);
        read = platform::text::ReadOpenFileToEnd(file, bytes);
    }
    ::close(file);
    if (!read) {
        qCInfo(trace::files, "not reading %ls: not a plain file, too large or unreadable",
               qUtf16Printable(name));
        bytes.truncate(0);
    }
    return read;
}

#endif

}  // namespace platform::system
