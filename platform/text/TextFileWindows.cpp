#include "platform/text/TextFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <windows.h>

#include <cstdint>
#include <mutex>
#include <set>

#include "platform/text/PlainFileRead.h"
#include "platform/text/TextLines.h"

namespace platform::text {
namespace {

// The hidden names the writer gives its temporary files: a dot and a random 64-bit number in
// base 36, 13 digits (earlier versions wrote it without leading zeros, nearly always 12 or 13).
const QRegularExpression kTemporaryName(QStringLiteral("^\\.[0-9a-z]{11,13}$"));

constexpr char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";

QByteArrayView WithoutByteOrderMark(QByteArrayView text) {
    return text.startsWith(kUtf8ByteOrderMark) ? text.sliced(3) : text;
}

const wchar_t* Wide(const QString& path) { return reinterpret_cast<const wchar_t*>(path.utf16()); }

QString NativePath(const QString& path) { return QDir::toNativeSeparators(path); }

class Handle {
  public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (isOpen()) CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    void close() {
        if (isOpen()) CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

  private:
    HANDLE handle_;
};

// Files written without a sync since the last sync of their volume: without the rights to flush a
// whole volume, a program makes them lasting one by one.
class DeferredFiles {
  public:
    void add(const QString& path) {
        const std::lock_guard lock(mutex_);
        files_.insert(path);
    }
    void remove(const QString& path) {
        const std::lock_guard lock(mutex_);
        files_.erase(path);
    }
    std::set<QString> take() {
        const std::lock_guard lock(mutex_);
        return std::exchange(files_, {});
    }

  private:
    std::mutex mutex_;
    std::set<QString> files_;
};

DeferredFiles& Deferred() {
    static DeferredFiles files;
    return files;
}

bool FlushFile(const QString& path) {
    const Handle file(CreateFileW(Wide(NativePath(path)), GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.isOpen() && FlushFileBuffers(file.get());
}

// Creates a new hidden file under a short random name in `folder`, so that every target name the
// file system takes leaves room for it; it never takes over an existing file.
bool CreateHiddenTemporaryFile(const QString& folder, QString& name, HANDLE& handle) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        name =
            folder + QStringLiteral("/.") +
            QString::number(QRandomGenerator::global()->generate64(), 36).rightJustified(13, u'0');
        handle = CreateFileW(Wide(NativePath(name)), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (handle != INVALID_HANDLE_VALUE) return true;
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return false;
    }
    return false;
}

bool WriteAll(HANDLE file, const QByteArray& bytes) {
    qsizetype offset = 0;
    while (offset < bytes.size()) {
        DWORD written = 0;
        const DWORD chunk = DWORD(qMin<qsizetype>(bytes.size() - offset, 1 << 30));
        if (!WriteFile(file, bytes.constData() + offset, chunk, &written, nullptr) || written == 0)
            return false;
        offset += written;
    }
    return true;
}

// The file takes the target's attributes: it is hidden only while it is written.
bool ShowFile(HANDLE file) {
    FILE_BASIC_INFO info{};
    if (!GetFileInformationByHandleEx(file, FileBasicInfo, &info, sizeof info)) return false;
    info.FileAttributes &= ~DWORD(FILE_ATTRIBUTE_HIDDEN);
    if (info.FileAttributes == 0) info.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    return SetFileInformationByHandle(file, FileBasicInfo, &info, sizeof info);
}

// The file a write to `path` changes: the final target of a symbolic link, else `path`.
QFileInfo WriteTarget(const QString& path) {
    QFileInfo target(path);
    for (int depth = 0; depth < 40 && target.isSymLink(); ++depth)
        target = QFileInfo(target.symLinkTarget());
    return target;
}

enum class Naming { Replace, NoReplace };

// Gives the temporary file the target's name in one step; without replacing, the step fails when
// the name exists in any letter case, as the file system compares names.
CreateOutcome NameTemporaryFile(const QString& temporary, const QString& target, Naming naming,
                                Durability durability) {
    DWORD flags = naming == Naming::Replace ? MOVEFILE_REPLACE_EXISTING : 0;
    if (durability == Durability::Synced) flags |= MOVEFILE_WRITE_THROUGH;
    if (MoveFileExW(Wide(NativePath(temporary)), Wide(NativePath(target)), flags))
        return CreateOutcome::Created;
    const DWORD error = GetLastError();
    if (naming == Naming::NoReplace &&
        (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS))
        return CreateOutcome::NameTaken;
    return CreateOutcome::Failed;
}

CreateOutcome WriteThroughTemporaryFile(const QFileInfo& target, const QByteArray& bytes,
                                        Durability durability, Naming naming) {
    QString temporaryName;
    HANDLE handle = INVALID_HANDLE_VALUE;
    if (!CreateHiddenTemporaryFile(target.absolutePath(), temporaryName, handle))
        return CreateOutcome::Failed;
    Handle temporary(handle);
    bool written = WriteAll(temporary.get(), bytes);
    if (written && durability == Durability::Synced) written = FlushFileBuffers(temporary.get());
    written = written && ShowFile(temporary.get());
    temporary.close();
    const QString targetPath = target.absoluteFilePath();
    const CreateOutcome outcome =
        written ? NameTemporaryFile(temporaryName, targetPath, naming, durability)
                : CreateOutcome::Failed;
    if (outcome != CreateOutcome::Created) {
        DeleteFileW(Wide(NativePath(temporaryName)));
        return outcome;
    }
    if (durability == Durability::Deferred) Deferred().add(targetPath);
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
    const QString target = WriteTarget(path).absoluteFilePath();
    if (!FlushFile(target)) return false;
    Deferred().remove(target);
    return true;
}

bool SyncFileSystemOf(const QString& path) {
    Q_UNUSED(path);
    // Flushing a whole volume takes an administrator; each file written since is flushed instead.
    bool synced = true;
    for (const QString& file : Deferred().take())
        if (!FlushFile(file) && QFileInfo::exists(file)) synced = false;
    return synced;
}

void RemoveStaleTemporaryFiles(const QString& folder, std::chrono::seconds age,
                               std::stop_token stop) {
    WIN32_FIND_DATAW entry{};
    const QString pattern = NativePath(folder + QStringLiteral("/.*"));
    const HANDLE search =
        FindFirstFileExW(Wide(pattern), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return;
    // FILETIME counts 100 ns from 1601.
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    constexpr std::int64_t kEpochDifference = 11'644'473'600;
    const std::int64_t before =
        (QDateTime::currentSecsSinceEpoch() - age.count() + kEpochDifference) * kTicksPerSecond;
    do {
        if (stop.stop_requested()) break;
        const QString name = QString::fromWCharArray(entry.cFileName);
        if (!kTemporaryName.match(name).hasMatch()) continue;
        if (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
            continue;
        const std::int64_t written = std::int64_t(entry.ftLastWriteTime.dwHighDateTime) << 32 |
                                     entry.ftLastWriteTime.dwLowDateTime;
        if (written < before) DeleteFileW(Wide(NativePath(folder + u'/' + name)));
    } while (FindNextFileW(search, &entry));
    FindClose(search);
}

}  // namespace platform::text
