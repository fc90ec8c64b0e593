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

#include "PlainFileRead.h"
#include "TextLines.h"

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

// The file a write to `path` changes: the final target of a symbolic link, else `path`.
QFileInfo WriteTarget(const QString& path) {
    QFileInfo target(path);
    for (int depth = 0; depth < 40 && target.isSymLink(); ++depth)
        target = QFileInfo(target.symLinkTarget());
    return target;
}

enum class Naming { Replace, NoReplace };

// Gives the temporary file the target's name. Without replacing, the name is taken in one step
// that fails when it exists: renameat2 where the file system has it, else a hard link.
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
    if (::link(temporary.constData(), target.constData()) != 0)
        return errno == EEXIST ? CreateOutcome::NameTaken : CreateOutcome::Failed;
    ::unlink(temporary.constData());
    return CreateOutcome::Created;
}

CreateOutcome WriteThroughTemporaryFile(const QFileInfo& target, const QByteArray& bytes,
                                        Durability durability, Naming naming) {
    QFile temporary;
    if (!CreateHiddenTemporaryFile(temporary, target.absolutePath())) return CreateOutcome::Failed;
    bool written = temporary.write(bytes) == bytes.size() && temporary.flush();
    if (written && durability == Durability::Synced) written = ::fsync(temporary.handle()) == 0;
    // A replaced file keeps its permissions; a new one has those of a plain create.
    if (written && naming == Naming::Replace && target.exists())
        temporary.setPermissions(QFile(target.absoluteFilePath()).permissions());
    temporary.close();
    const QByteArray temporaryName = QFile::encodeName(temporary.fileName());
    const CreateOutcome outcome =
        written
            ? NameTemporaryFile(temporaryName, QFile::encodeName(target.absoluteFilePath()), naming)
            : CreateOutcome::Failed;
    if (outcome != CreateOutcome::Created) {
        temporary.remove();
        return outcome;
    }
    if (durability == Durability::Synced && !SyncFolder(target.absolutePath()))
        return CreateOutcome::Failed;
    return CreateOutcome::Created;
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

TextFileWrite WriteCp932Lines(const QString& path, const QStringList& lines,
                              Durability durability) {
    Cp932Encoding encoding = EncodeCp932(JoinLinesCrLf(lines));
    TextFileWrite result;
    result.unmappable = std::move(encoding.unmappable);
    result.written = WriteFileAtomically(path, encoding.bytes, durability);
    return result;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, Durability durability) {
    return WriteThroughTemporaryFile(WriteTarget(path), bytes, durability, Naming::Replace) ==
           CreateOutcome::Created;
}

CreateOutcome CreateFileAtomically(const QString& path, const QByteArray& bytes,
                                   Durability durability) {
    return WriteThroughTemporaryFile(QFileInfo(path), bytes, durability, Naming::NoReplace);
}

bool SyncFile(const QString& path) {
    const QFileInfo target = WriteTarget(path);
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
