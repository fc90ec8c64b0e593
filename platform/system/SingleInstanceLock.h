#pragma once

#include <QString>

#ifndef _WIN32
#include <QLockFile>
#endif

namespace platform::system {

// Tells whether another copy of a program is running for the same user. On Linux a lock file
// outside the data holds the claim, and a lock file left by a copy that ended without releasing
// it (a crash, a kill) is taken over. On Windows a named mutex of the user's session, named from
// the same path, holds it: the system releases it when the owning process ends, however it ends.
// The claim is held for the life of the object.
class SingleInstanceLock {
  public:
    // The lock of `programName` for the current user: on Linux a file in $XDG_RUNTIME_DIR when
    // it is set, else in the temporary folder, named from the program and the user; on Windows
    // the path is only the mutex's name.
    static QString DefaultPath(const QString& programName);

    explicit SingleInstanceLock(const QString& lockFilePath);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // Takes the lock. False only when another running copy holds it. When no lock can be made
    // at all (missing folder, no rights) the program is let run: refusing to start would lock
    // the user out of the data over a lock that guards nothing else.
    bool tryAcquire();

  private:
#ifdef _WIN32
    QString name_;
    void* mutex_ = nullptr;  // the handle of the mutex once this object holds it
#else
    QLockFile file_;
#endif
};

}  // namespace platform::system
