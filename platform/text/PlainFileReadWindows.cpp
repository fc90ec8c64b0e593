#include "platform/text/PlainFileRead.h"

#include <windows.h>

#include "platform/trace/Trace.h"

namespace platform::text {
namespace {

// Reads an open file to its end into `bytes`, whose size is the first read's room; false for a
// file larger than kMaxWholeFileBytes.
bool ReadToEnd(HANDLE file, QByteArray& bytes) {
    qsizetype offset = 0;
    for (;;) {
        if (offset > kMaxWholeFileBytes) return false;
        if (offset == bytes.size())
            bytes.resize(
                qMin<qsizetype>(qMax<qsizetype>(4096, bytes.size() * 2), kMaxWholeFileBytes + 1));
        DWORD got = 0;
        const DWORD room = DWORD(qMin<qsizetype>(bytes.size() - offset, 1 << 30));
        if (!ReadFile(file, bytes.data() + offset, room, &got, nullptr)) return false;
        if (got == 0) break;
        offset += got;
    }
    bytes.truncate(offset);
    return true;
}

}  // namespace

bool ReadFileWithSystemCalls(const QString& path, QByteArray& bytes) {
    bytes.truncate(0);
    // Others may write and rename the file meanwhile, as the other programs of the suite do.
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // A missing file is an answer the readers expect; anything else is traced.
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            qCInfo(trace::files, "cannot open %ls for reading: error %lu", qUtf16Printable(path),
                   error);
        return false;
    }
    bool read = false;
    // A folder opens only with backup semantics, so what opened is a file; a device or pipe
    // of that name is refused.
    if (GetFileType(file) == FILE_TYPE_DISK) {
        // A record file fits in the first read.
        bytes.resize(qMax<qsizetype>(16384, bytes.capacity()));
        read = ReadToEnd(file, bytes);
    }
    if (!read)
        qCInfo(trace::files, "cannot read %ls: error %lu", qUtf16Printable(path), GetLastError());
    CloseHandle(file);
    if (!read) bytes.truncate(0);
    return read;
}

}  // namespace platform::text
