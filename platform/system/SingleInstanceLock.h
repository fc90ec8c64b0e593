#pragma once

#include <QLockFile>
#include <QString>

namespace platform::system {

// Tells whether another copy of a program is running for the same user, through a lock file
// that lives outside the data. The lock is held for the life of the object; a lock file left
// by a copy that ended without releasing it (a crash, a kill) is taken over.
class SingleInstanceLock {
  public:
    // The lock file of `programName` for the current user: in $XDG_RUNTIME_DIR when it is set,
    // else in the temporary folder, named from the program and the user.
    static QString DefaultPath(const QString& programName);

    explicit SingleInstanceLock(const QString& lockFilePath);

    // Takes the lock. False only when another running copy holds it. When no lock file can be
    // made at all (missing folder, no rights) the program is let run: refusing to start would
    // lock the user out of the data over a file that guards nothing else.
    bool tryAcquire();

  private:
    QLockFile file_;
};

}  // namespace platform::system
