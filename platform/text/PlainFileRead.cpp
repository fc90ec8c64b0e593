#include "PlainFileRead.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform::text {

std::optional<QByteArray> ReadFileWithSystemCalls(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // A record file fits in the first read; the buffer is copied once into the bytes.
    char buffer[16384];
    QByteArray bytes;
    bool read = true;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // A folder opens but cannot be read (EISDIR).
        if (got < 0) read = false;
        if (got <= 0) break;
        bytes.append(buffer, qsizetype(got));
    }
    ::close(fd);
    if (!read) return std::nullopt;
    return bytes;
}

}  // namespace platform::text
