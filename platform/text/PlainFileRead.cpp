/*
 * Reads a whole file into a reusable buffer with POSIX calls. ReadFileWithSystemCalls opens the
 * file, turns away one that is already too large and sizes the buffer. ReadOpenFileToEnd then
 * reads to the end, growing the buffer as it fills.
 */
#include "PlainFileRead.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/trace/Trace.h"

namespace platform::text {

bool ReadOpenFileToEnd(int descriptor, QByteArray& bytes) {
    qsizetype offset = 0;
    for (;;) {
        // The buffer may grow to one byte past the limit, so a file of exactly 4194304 bytes still
        // passes and one more byte shows that it is too large.
        if (offset > kMaxWholeFileBytes) {
            bytes.truncate(0);
            return false;
        }
        // A full buffer must grow first: a read into no room returns 0, which would pass for the
        // end of the file.
        if (offset == bytes.size())
            bytes.resize(
                qMin<qsizetype>(qMax<qsizetype>(4096, bytes.size() * 2), kMaxWholeFileBytes + 1));
        const ssize_t got = ::read(descriptor, bytes.data() + offset, bytes.size() - offset);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        offset += got;
    }
    bytes.truncate(offset);
    return true;
}

bool ReadFileWithSystemCalls(const QString& path, QByteArray& bytes) {
    bytes.truncate(0);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is an answer the readers expect; anything else is traced.
        if (errno != ENOENT)
            qCInfo(trace::files, "cannot open %ls for reading: %s", qUtf16Printable(path),
                   std::strerror(errno));
        return false;
    }
    // A file too large to be read whole is not read at all.
    struct stat status {};
    // This is an early check; the read loop applies the limit again, for a file that grows
    // meanwhile or when fstat fails.
    if (::fstat(fd, &status) == 0 && status.st_size > kMaxWholeFileBytes) {
        qCInfo(trace::files, "not reading %ls: %lld bytes", qUtf16Printable(path),
               static_cast<long long>(status.st_size));
        ::close(fd);
        return false;
    }
    // A record file fits in the first read.
    bytes.resize(qMax<qsizetype>(16384, bytes.capacity()));
    const bool read = ReadOpenFileToEnd(fd, bytes);
    if (!read)
        qCInfo(trace::files, "cannot read %ls: %s", qUtf16Printable(path), std::strerror(errno));
    ::close(fd);
    if (!read) bytes.truncate(0);
    return read;
}

}  // namespace platform::text
