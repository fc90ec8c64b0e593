#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "platform/text/TextFile.h"
#include "platform/text/TextFileSystem.h"
#include "platform/trace/Trace.h"

namespace platform::text {
namespace files {
namespace {

// Takes the name for a file system that can neither rename without replacing nor link (exFAT,
// FAT): an exclusive create claims the name, which no other program can then take, and the
// temporary file replaces the claim.
CreateOutcome ClaimThenRename(const QByteArray& temporary, const QByteArray& target) {
    const int claim =
        ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (claim < 0) return errno == EEXIST ? CreateOutcome::NameTaken : CreateOutcome::Failed;
    ::close(claim);
    if (std::rename(temporary.constData(), target.constData()) == 0) return CreateOutcome::Created;
    ::unlink(target.constData());
    return CreateOutcome::Failed;
}

// Creates a new hidden file under a short random name in `folder`, so that every target name the
// file system takes leaves room for it. Opened as a new file, it gets the permissions a plain
// create gives (the user's umask applies) and never takes over an existing file.
bool CreateHiddenTemporaryFile(QFile& file, const QString& folder) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        file.setFileName(NewTemporaryName(folder));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return true;
        if (!QFileInfo::exists(file.fileName())) return false;  // not a clash of names
    }
    return false;
}

}  // namespace

bool WriteTemporaryFile(const QString& folder, const QByteArray& bytes, const QString& replaced,
                        TemporarySync sync, QString& temporaryName) {
    QFile temporary;
    if (!CreateHiddenTemporaryFile(temporary, folder)) {
        qCInfo(trace::files, "cannot create a temporary file in %ls: %ls", qUtf16Printable(folder),
               qUtf16Printable(temporary.errorString()));
        return false;
    }
    bool written = temporary.write(bytes) == bytes.size() && temporary.flush();
    if (written && sync == TemporarySync::Now) written = ::fsync(temporary.handle()) == 0;
    if (written && !replaced.isEmpty() && QFileInfo::exists(replaced))
        temporary.setPermissions(QFile(replaced).permissions());
    temporary.close();
    if (!written) {
        qCInfo(trace::files, "cannot write %ls: %ls", qUtf16Printable(temporary.fileName()),
               qUtf16Printable(temporary.errorString()));
        temporary.remove();
        return false;
    }
    temporaryName = temporary.fileName();
    return true;
}

// Without replacing, the name is taken in one step that fails when it exists: renameat2 where
// the file system has it, else a hard link, else an exclusive claim.
CreateOutcome NameTemporaryFile(const QString& temporaryPath, const QString& targetPath,
                                Naming naming) {
    const QByteArray temporary = QFile::encodeName(temporaryPath);
    const QByteArray target = QFile::encodeName(targetPath);
    if (naming == Naming::Replace)
        return std::rename(temporary.constData(), target.constData()) == 0 ? CreateOutcome::Created
                                                                           : CreateOutcome::Failed;
    if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(),
                    RENAME_NOREPLACE) == 0)
        return CreateOutcome::Created;
    if (errno == EEXIST) return CreateOutcome::NameTaken;
    if (errno != EINVAL && errno != ENOSYS) return CreateOutcome::Failed;
    if (::link(temporary.constData(), target.constData()) == 0) {
        ::unlink(temporary.constData());
        return CreateOutcome::Created;
    }
    if (errno == EEXIST) return CreateOutcome::NameTaken;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return CreateOutcome::Failed;
    return ClaimThenRename(temporary, target);
}

QString LastErrorText() { return QString::fromLocal8Bit(std::strerror(errno)); }

bool SyncPlainFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool SyncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Syncs every file system that holds one of the folders, each once.
bool SyncFileSystemsOf(const QStringList& folders) {
    std::set<dev_t> synced;
    bool all = true;
    for (const QString& folder : folders) {
        struct stat status {};
        if (::stat(QFile::encodeName(folder).constData(), &status) != 0) {
            all = false;
            continue;
        }
        if (!synced.insert(status.st_dev).second) continue;
        all = SyncFileSystemOf(folder) && all;
    }
    return all;
}

bool IsSymbolicLink(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::optional<QString> ResolvedPath(const QString& path) {
    char* resolved = ::realpath(QFile::encodeName(path).constData(), nullptr);
    if (!resolved) return std::nullopt;
    const QString target = QFile::decodeName(resolved);
    std::free(resolved);
    return target;
}

bool IsOwnPlainFile(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_uid == ::geteuid();
}

}  // namespace files

bool CreateFixedNameTemporaryFile(const QString& path, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    // Removing a link removes the link, never its target.
    if (::unlink(name.constData()) != 0 && errno != ENOENT) return false;
    const int fd =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        done += count;
    }
    const bool closed = ::close(fd) == 0;
    if (done == bytes.size() && closed) return true;
    ::unlink(name.constData());
    return false;
}

bool SyncFileSystemOf(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::syncfs(fd) == 0;
    ::close(fd);
    return synced;
}

void RemoveStaleTemporaryFiles(const QString& folder, const QStringList& hiddenNames,
                               std::chrono::seconds age) {
    const std::int64_t before = QDateTime::currentSecsSinceEpoch() - age.count();
    for (const QString& name : hiddenNames) {
        if (!files::IsTemporaryName(name)) continue;
        const QByteArray path = QFile::encodeName(folder + u'/' + name);
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0) continue;
        if (S_ISREG(status.st_mode) && status.st_mtime < before) ::unlink(path.constData());
    }
}

}  // namespace platform::text
