#include "platform/system/SingleInstanceLock.h"

#include <QDir>

#include "platform/system/SystemShell.h"

namespace platform::system {
namespace {

// The user's login name reduced to characters that are safe in a file name.
QString UserNameForFileName() {
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty()) name = qEnvironmentVariable("LOGNAME");
    if (name.isEmpty()) name = QDir::home().dirName();
    QString safe;
    for (QChar c : name)
        if (c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.') safe += c;
    return safe.isEmpty() ? QStringLiteral("user") : safe;
}

}  // namespace

QString SingleInstanceLock::DefaultPath(const QString& programName) {
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!QDir::isAbsolutePath(folder)) folder = QDir::tempPath();
    return JoinPath(folder, programName + u'-' + UserNameForFileName() + QStringLiteral(".lock"));
}

SingleInstanceLock::SingleInstanceLock(const QString& lockFilePath) : file_(lockFilePath) {
    // A running copy holds the lock for days: only a lock whose process is gone is stale, never
    // one that is merely old (where the file system has no native locks to tell).
    file_.setStaleLockTime(0);
}

SingleInstanceLock::~SingleInstanceLock() = default;

bool SingleInstanceLock::tryAcquire() {
    if (file_.isLocked() || file_.tryLock(0)) return true;
    return file_.error() != QLockFile::LockFailedError;
}

}  // namespace platform::system
