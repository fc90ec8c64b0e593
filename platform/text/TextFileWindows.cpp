#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <windows.h>

#include <cstdint>
#include <mutex>
#include <set>

#include "platform/text/TextFile.h"
#include "platform/text/TextFileSystem.h"
#include "platform/trace/Trace.h"

namespace platform::text {
namespace files {
namespace {

const wchar_t* Wide(const QString& path) { return reinterpret_cast<const wchar_t*>(path.utf16()); }

QString NativePath(const QString& path) { return QDir::toNativeSeparators(path); }

class Handle {
  public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() { close(); }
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

// Opens a file or a folder for flushing: FlushFileBuffers needs write access.
HANDLE OpenForFlush(const QString& path, DWORD flags) {
    return CreateFileW(Wide(NativePath(path)), GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, flags, nullptr);
}

bool Flush(const QString& path, DWORD flags) {
    const Handle handle(OpenForFlush(path, flags));
    return handle.isOpen() && FlushFileBuffers(handle.get());
}

// Temporary files written without a sync, each synced by the next SyncFileSystemsOf of its
// folder: flushing a whole volume at once takes an administrator's rights.
class UnsyncedFiles {
  public:
    void add(const QString& path) {
        const std::lock_guard lock(mutex_);
        files_.insert(path);
    }
    // Takes out the files of the folders.
    std::set<QString> takeIn(const QStringList& folders) {
        const std::lock_guard lock(mutex_);
        std::set<QString> taken;
        for (auto file = files_.begin(); file != files_.end();) {
            if (folders.contains(QFileInfo(*file).absolutePath())) {
                taken.insert(*file);
                file = files_.erase(file);
            } else {
                ++file;
            }
        }
        return taken;
    }

  private:
    std::mutex mutex_;
    std::set<QString> files_;
};

UnsyncedFiles& Unsynced() {
    static UnsyncedFiles files;
    return files;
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

// The file is hidden only while it is written: the name it takes keeps its attributes.
bool Unhide(HANDLE file) {
    FILE_BASIC_INFO info{};
    if (!GetFileInformationByHandleEx(file, FileBasicInfo, &info, sizeof info)) return false;
    info.FileAttributes &= ~DWORD(FILE_ATTRIBUTE_HIDDEN);
    if (info.FileAttributes == 0) info.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    return SetFileInformationByHandle(file, FileBasicInfo, &info, sizeof info);
}

}  // namespace

// The folder's permissions apply to a new file, also to one that replaces another.
bool WriteTemporaryFile(const QString& folder, const QByteArray& bytes, const QString& replaced,
                        TemporarySync sync, QString& temporaryName) {
    Q_UNUSED(replaced);
    HANDLE handle = INVALID_HANDLE_VALUE;
    QString name;
    for (int attempt = 0; attempt < 8 && handle == INVALID_HANDLE_VALUE; ++attempt) {
        name = NewTemporaryName(folder);
        handle = CreateFileW(Wide(NativePath(name)), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                             CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
        const DWORD error = GetLastError();
        if (handle == INVALID_HANDLE_VALUE &&
            (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS))
            break;  // not a clash of names
    }
    Handle temporary(handle);
    if (!temporary.isOpen()) {
        qCInfo(trace::files, "cannot create a temporary file in %ls: %ls", qUtf16Printable(folder),
               qUtf16Printable(LastErrorText()));
        return false;
    }
    bool written = WriteAll(temporary.get(), bytes);
    if (written && sync == TemporarySync::Now) written = FlushFileBuffers(temporary.get());
    written = written && Unhide(temporary.get());
    if (!written)
        qCInfo(trace::files, "cannot write %ls: %ls", qUtf16Printable(name),
               qUtf16Printable(LastErrorText()));
    temporary.close();
    if (!written) {
        DeleteFileW(Wide(NativePath(name)));
        return false;
    }
    if (sync == TemporarySync::Later) Unsynced().add(QFileInfo(name).absoluteFilePath());
    temporaryName = name;
    return true;
}

// Without replacing, the rename fails on an existing name in any letter case.
CreateOutcome NameTemporaryFile(const QString& temporary, const QString& target, Naming naming) {
    const DWORD flags = naming == Naming::Replace ? MOVEFILE_REPLACE_EXISTING : 0;
    if (MoveFileExW(Wide(NativePath(temporary)), Wide(NativePath(target)), flags))
        return CreateOutcome::Created;
    const DWORD error = GetLastError();
    if (naming == Naming::NoReplace &&
        (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS))
        return CreateOutcome::NameTaken;
    return CreateOutcome::Failed;
}

QString LastErrorText() {
    const DWORD error = GetLastError();
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const QString message = length ? QString::fromWCharArray(text, int(length)).trimmed()
                                   : QStringLiteral("error %1").arg(error);
    LocalFree(text);
    return message;
}

bool SyncPlainFile(const QString& path) { return Flush(path, FILE_ATTRIBUTE_NORMAL); }

// A folder opens as a handle with backup semantics; flushing it writes its names to the disk.
bool SyncFolder(const QString& folder) { return Flush(folder, FILE_FLAG_BACKUP_SEMANTICS); }

bool SyncFileSystemsOf(const QStringList& folders) {
    QStringList absolute;
    for (const QString& folder : folders) absolute.append(QFileInfo(folder).absoluteFilePath());
    bool all = true;
    // A temporary file renamed meanwhile was synced by its rename's caller or is gone.
    for (const QString& file : Unsynced().takeIn(absolute))
        if (QFileInfo::exists(file)) all = SyncPlainFile(file) && all;
    for (const QString& folder : absolute) all = SyncFolder(folder) && all;
    return all;
}

bool IsSymbolicLink(const QString& path) { return QFileInfo(path).isSymLink(); }

std::optional<QString> ResolvedPath(const QString& path) {
    const QString resolved = QFileInfo(path).canonicalFilePath();
    if (resolved.isEmpty()) return std::nullopt;
    return resolved;
}

// The user's own files are told apart by their folder here: a link can only lead into the
// user's data folder to a file, which the caller checks.
bool IsOwnPlainFile(const QString& path) {
    const QFileInfo file(path);
    return file.isFile() && !file.isSymLink();
}

}  // namespace files

bool CreateFixedNameTemporaryFile(const QString& path, const QByteArray& bytes) {
    const QString native = QDir::toNativeSeparators(path);
    // Deleting a link deletes the link, never its target.
    if (!DeleteFileW(files::Wide(native)) && GetLastError() != ERROR_FILE_NOT_FOUND) return false;
    files::Handle file(CreateFileW(files::Wide(native), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.isOpen()) return false;
    const bool written = files::WriteAll(file.get(), bytes);
    file.close();
    if (written) return true;
    DeleteFileW(files::Wide(native));
    return false;
}

bool SyncFileSystemOf(const QString& path) {
    const QFileInfo info(path);
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    return files::SyncFileSystemsOf({folder});
}

void RemoveStaleTemporaryFiles(const QString& folder, const QStringList& hiddenNames,
                               std::chrono::seconds age) {
    // FILETIME counts 100 ns from 1601.
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;
    const std::int64_t before =
        (QDateTime::currentSecsSinceEpoch() - age.count() + kSecondsFrom1601To1970) *
        kTicksPerSecond;
    for (const QString& name : hiddenNames) {
        if (!files::IsTemporaryName(name)) continue;
        const QString path = QDir::toNativeSeparators(folder + u'/' + name);
        WIN32_FILE_ATTRIBUTE_DATA entry{};
        if (!GetFileAttributesExW(files::Wide(path), GetFileExInfoStandard, &entry)) continue;
        if (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
            continue;
        const std::int64_t written = std::int64_t(entry.ftLastWriteTime.dwHighDateTime) << 32 |
                                     entry.ftLastWriteTime.dwLowDateTime;
        if (written < before) DeleteFileW(files::Wide(path));
    }
}

}  // namespace platform::text
