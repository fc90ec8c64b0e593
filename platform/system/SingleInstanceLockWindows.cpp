#include <windows.h>

#include <QCryptographicHash>

#include "platform/system/SingleInstanceLock.h"

namespace platform::system {

QString SingleInstanceLock::DefaultPath(const QString& programName) { return programName; }

// The mutex lives in the session's own namespace, so that another user's copy on the same
// machine never counts. Its name is a hash of the path: a path may hold characters (the
// backslash) that a mutex name cannot.
SingleInstanceLock::SingleInstanceLock(const QString& lockFilePath)
    : name_(QStringLiteral("Local\\kumohane-") +
            QString::fromLatin1(
                QCryptographicHash::hash(lockFilePath.toUtf8(), QCryptographicHash::Sha256)
                    .toHex()
                    .left(32))) {}

SingleInstanceLock::~SingleInstanceLock() {
    if (mutex_) CloseHandle(mutex_);
}

bool SingleInstanceLock::tryAcquire() {
    if (mutex_) return true;
    HANDLE mutex = CreateMutexW(nullptr, FALSE, reinterpret_cast<LPCWSTR>(name_.utf16()));
    const DWORD error = GetLastError();
    if (!mutex) return error != ERROR_ACCESS_DENIED;  // only a running copy's mutex denies access
    if (error == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return false;
    }
    mutex_ = mutex;
    return true;
}

}  // namespace platform::system
