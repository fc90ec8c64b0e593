/*
 * Puts the whole content, its mode and an fsync on a mkstemp file before the rename touches the
 * target.
 */
#include "helpers/LinuxFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace helpers {

namespace {

// One write may take only part of the text, so done carries the offset into the next call.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

}  // namespace

bool ReplaceFile(const std::string& path, const std::string& text, mode_t mode) {
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    const bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    const bool replaced = written && closed && ::rename(temporary.c_str(), path.c_str()) == 0;
    // A successful rename has already consumed the temporary name.
    if (!replaced) ::unlink(temporary.c_str());
    return replaced;
}

}  // namespace helpers
