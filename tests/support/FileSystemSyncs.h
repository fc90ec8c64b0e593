#pragma once

#include <functional>

namespace testsupport {

// Watches the syncs of whole file systems that this test program makes, the step that makes
// bulk work lasting: while a watcher lives, every such sync first calls `atSync`, which may look
// at the disk as the sync is about to make it lasting. On Linux the test program's own syncfs
// takes the place of the C library's for every call in the program; elsewhere nothing is
// watched.
class FileSystemSyncs {
  public:
    explicit FileSystemSyncs(std::function<void()> atSync);
    ~FileSystemSyncs();
    FileSystemSyncs(const FileSystemSyncs&) = delete;
    FileSystemSyncs& operator=(const FileSystemSyncs&) = delete;

    // Whether the syncs can be watched on this system.
    static bool Watched();

  private:
    std::function<void()> atSync_;
};

}  // namespace testsupport
