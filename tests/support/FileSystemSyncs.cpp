#include "tests/support/FileSystemSyncs.h"

#ifdef __linux__
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace testsupport {
namespace {

const std::function<void()>* watcher = nullptr;

}  // namespace

FileSystemSyncs::FileSystemSyncs(std::function<void()> atSync) : atSync_(std::move(atSync)) {
    watcher = &atSync_;
}

FileSystemSyncs::~FileSystemSyncs() { watcher = nullptr; }

bool FileSystemSyncs::Watched() {
#ifdef __linux__
    return true;
#else
    return false;
#endif
}

}  // namespace testsupport

#ifdef __linux__
// In place of the C library's: the watcher looks first, then the system call syncs.
extern "C" int syncfs(int fd) noexcept {
    if (testsupport::watcher) (*testsupport::watcher)();
    return int(::syscall(SYS_syncfs, fd));
}
#endif
