#include "TextFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "PlainFileRead.h"
#include "TextLines.h"
#include "platform/trace/Trace.h"

namespace platform::text {
namespace {

// The hidden names the writer gives its temporary files: a dot and a random 64-bit number in
// base 36, 13 digits (earlier versions wrote it without leading zeros, nearly always 12 or 13).
const QRegularExpression kTemporaryName(QStringLiteral("^\\.[0-9a-z]{11,13}$"));

constexpr char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";

QByteArrayView WithoutByteOrderMark(QByteArrayView text) {
    return text.startsWith(kUtf8ByteOrderMark) ? text.sliced(3) : text;
}

// Creates a new hidden file under a short random name in `folder`, so that every target name the
// file system takes leaves room for it. Opened as a new file, it gets the permissions a plain
// create gives (the user's umask applies) and never takes over an existing file.
bool CreateHiddenTemporaryFile(QFile& file, const QString& folder) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        file.setFileName(
            folder + QStringLiteral("/.") +
            QString::number(QRandomGenerator::global()->generate64(), 36).rightJustified(13, u'0'));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return true;
        if (!QFileInfo::exists(file.fileName())) return false;  // not a clash of names
    }
    return false;
}

bool SyncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// The final target of a symbolic link, followed link by link, else `path`.
QFileInfo FinalTarget(const QString& path) {
    QFileInfo target(path);
    for (int depth = 0; depth < 40 && target.isSymLink(); ++depth)
        target = QFileInfo(target.symLinkTarget());
    return target;
}

enum class Naming { Replace, NoReplace };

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

// Gives the temporary file the target's name. Without replacing, the name is taken in one step
// that fails when it exists: renameat2 where the file system has it, else a hard link, else an
// exclusive claim.
CreateOutcome NameTemporaryFile(const QByteArray& temporary, const QByteArray& target,
                                Naming naming) {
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

enum class TemporarySync { Now, Later };

// Writes `bytes` to a new hidden temporary file in `folder`, synced unless a sync of the whole
// file system comes later; its name goes to `temporaryName`. A replaced file's permissions are
// given to it, a new one keeps those of a plain create.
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

CreateOutcome NameAndSync(const QString& temporary, const QString& target, Durability durability,
                          Naming naming) {
    const CreateOutcome outcome =
        NameTemporaryFile(QFile::encodeName(temporary), QFile::encodeName(target), naming);
    if (outcome == CreateOutcome::Failed)
        qCInfo(trace::files, "cannot give %ls the name %ls: %s", qUtf16Printable(temporary),
               qUtf16Printable(target), std::strerror(errno));
    if (outcome != CreateOutcome::Created) {
        QFile::remove(temporary);
        return outcome;
    }
    if (durability == Durability::Synced && !SyncFolder(QFileInfo(target).absolutePath())) {
        qCInfo(trace::files, "cannot sync the folder of %ls: %s", qUtf16Printable(target),
               std::strerror(errno));
        return CreateOutcome::Failed;
    }
    return CreateOutcome::Created;
}

CreateOutcome WriteThroughTemporaryFile(const QString& target, const QByteArray& bytes,
                                        Durability durability, Naming naming) {
    QString temporary;
    if (!WriteTemporaryFile(QFileInfo(target).absolutePath(), bytes,
                            naming == Naming::Replace ? target : QString(), TemporarySync::Now,
                            temporary))
        return CreateOutcome::Failed;
    return NameAndSync(temporary, target, durability, naming);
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

}  // namespace

std::optional<QString> ReadCp932Text(const QString& path) {
    std::optional<QByteArray> bytes = ReadFileWithSystemCalls(path);
    if (!bytes) return std::nullopt;
    return DecodeCp932(WithoutByteOrderMark(*bytes));
}

std::optional<QStringView> Cp932FileReader::read(const QString& path) {
    if (!ReadFileWithSystemCalls(path, bytes_)) return std::nullopt;
    decoder_.decode(WithoutByteOrderMark(bytes_), text_);
    return QStringView(text_);
}

std::optional<QStringList> ReadCp932Lines(const QString& path) {
    std::optional<QString> text = ReadCp932Text(path);
    if (!text) return std::nullopt;
    return SplitLines(*text);
}

std::optional<QStringList> ReadFirstCp932Lines(const QString& path, int count) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // A CR is never the second byte of a double-byte character: reading stops once `count`
    // line ends have come (a file without CR, read with LF line ends, is read whole).
    QByteArray bytes;
    while (bytes.count('\r') < count && !file.atEnd()) bytes += file.read(512);
    return SplitLines(DecodeCp932(WithoutByteOrderMark(bytes))).mid(0, count);
}

WritePolicy WritePolicy::InsideFolder(const QString& folder) {
    // A folder that cannot be resolved leaves a policy that follows no link at all.
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    return WritePolicy(resolved.isEmpty() ? QStringLiteral("/nonexistent/") : resolved + u'/');
}

WritePolicy WritePolicy::ChosenByUser() { return WritePolicy(QString()); }

std::optional<QString> WritePolicy::fileToChange(const QString& path) const {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
        return QFileInfo(path).absoluteFilePath();
    if (folder_.isEmpty()) return FinalTarget(path).absoluteFilePath();
    char* resolved = ::realpath(name.constData(), nullptr);
    const QString target = resolved ? QFile::decodeName(resolved) : QString();
    std::free(resolved);
    if (target.isEmpty() || ::stat(QFile::encodeName(target).constData(), &status) != 0 ||
        !S_ISREG(status.st_mode) || status.st_uid != ::geteuid() || !target.startsWith(folder_)) {
        qCInfo(trace::files, "write to %ls refused: a link, but not to a file of the user in %ls",
               qUtf16Printable(path), qUtf16Printable(folder_));
        return std::nullopt;
    }
    return target;
}

TextFileWrite WriteCp932Lines(const QString& path, const QStringList& lines,
                              const WritePolicy& policy, Durability durability) {
    Cp932Encoding encoding = EncodeCp932(JoinLinesCrLf(lines));
    TextFileWrite result;
    result.unmappable = std::move(encoding.unmappable);
    const WriteOutcome outcome = WriteFileAtomically(path, encoding.bytes, policy, durability);
    result.written = outcome == WriteOutcome::Written;
    result.linkRefused = outcome == WriteOutcome::LinkRefused;
    return result;
}

WriteOutcome WriteFileAtomically(const QString& path, const QByteArray& bytes,
                                 const WritePolicy& policy, Durability durability) {
    const std::optional<QString> target = policy.fileToChange(path);
    if (!target) return WriteOutcome::LinkRefused;
    return WriteThroughTemporaryFile(*target, bytes, durability, Naming::Replace) ==
                   CreateOutcome::Created
               ? WriteOutcome::Written
               : WriteOutcome::Failed;
}

CreateOutcome CreateFileAtomically(const QString& path, const QByteArray& bytes,
                                   Durability durability) {
    return WriteThroughTemporaryFile(QFileInfo(path).absoluteFilePath(), bytes, durability,
                                     Naming::NoReplace);
}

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

BulkWrite::BulkWrite(WritePolicy policy) : policy_(std::move(policy)) {}

BulkWrite::~BulkWrite() {
    for (const Staged& staged : staged_) QFile::remove(staged.temporary);
}

bool BulkWrite::stage(Staged staged, const QByteArray& bytes) {
    if (int(staged_.size()) >= kMaxStaged) (void)commit();
    const QString folder = QFileInfo(staged.target).absolutePath();
    if (!WriteTemporaryFile(folder, bytes, staged.candidate ? QString() : staged.target,
                            TemporarySync::Later, staged.temporary))
        return false;
    if (!folders_.contains(folder)) folders_.append(folder);
    // A second write of one file takes the place of the first.
    if (!staged.candidate) {
        for (Staged& earlier : staged_) {
            if (earlier.candidate || earlier.target != staged.target) continue;
            QFile::remove(earlier.temporary);
            earlier = std::move(staged);
            return true;
        }
    }
    staged_.push_back(std::move(staged));
    return true;
}

WriteOutcome BulkWrite::replace(const QString& path, const QByteArray& bytes) {
    const std::optional<QString> target = policy_.fileToChange(path);
    if (!target) return WriteOutcome::LinkRefused;
    return stage({QString(), *target, path, {}}, bytes) ? WriteOutcome::Written
                                                        : WriteOutcome::Failed;
}

bool BulkWrite::create(const std::function<QString(int)>& candidate, const QByteArray& bytes) {
    const QString first = candidate(0);
    return stage({QString(), QFileInfo(first).absoluteFilePath(), first, candidate}, bytes);
}

bool BulkWrite::commit() {
    if (staged_.empty()) return true;
    // Every temporary file's bytes are on the disk before any of them becomes a file.
    bool done = SyncFileSystemsOf(folders_);
    for (const Staged& staged : staged_) {
        CreateOutcome outcome = CreateOutcome::Failed;
        if (!staged.candidate) {
            outcome =
                NameAndSync(staged.temporary, staged.target, Durability::Ordered, Naming::Replace);
        } else {
            // Names taken meanwhile are passed over; the attempts end with the names a record
            // can have.
            for (int attempt = 0; attempt < 10000; ++attempt) {
                outcome = NameTemporaryFile(QFile::encodeName(staged.temporary),
                                            QFile::encodeName(staged.candidate(attempt)),
                                            Naming::NoReplace);
                if (outcome != CreateOutcome::NameTaken) break;
            }
            if (outcome != CreateOutcome::Created) QFile::remove(staged.temporary);
        }
        if (outcome == CreateOutcome::Created)
            ++committed_;
        else
            failed_.append(staged.path);
        done = done && outcome == CreateOutcome::Created;
    }
    staged_.clear();
    done = SyncFileSystemsOf(folders_) && done;
    folders_.clear();
    return done;
}

bool SyncFile(const QString& path) {
    const QFileInfo target = FinalTarget(path);
    const int fd =
        ::open(QFile::encodeName(target.absoluteFilePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced && SyncFolder(target.absolutePath());
}

bool SyncFileSystemOf(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::syncfs(fd) == 0;
    ::close(fd);
    return synced;
}

void RemoveStaleTemporaryFiles(const QString& folder, std::chrono::seconds age,
                               std::stop_token stop) {
    // Read with the system's directory calls: a group folder holds tens of thousands of record
    // files, and only the few hidden names need a look at their times.
    const int folderFd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return;
    DIR* entries = ::fdopendir(folderFd);
    if (!entries) {
        ::close(folderFd);
        return;
    }
    const std::int64_t before = QDateTime::currentSecsSinceEpoch() - age.count();
    while (const dirent* entry = ::readdir(entries)) {
        if (stop.stop_requested()) break;
        if (entry->d_name[0] != '.') continue;
        if (!kTemporaryName.match(QFile::decodeName(entry->d_name)).hasMatch()) continue;
        struct stat status {};
        if (::fstatat(folderFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(status.st_mode) && status.st_mtime < before)
            ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::closedir(entries);
}

}  // namespace platform::text
