#include <windows.h>

#include <string>

#include "platform/options/ProgramOptions.h"

namespace platform::options {

void WriteText(Stream stream, std::string_view utf8) {
    // A windowless program has no console of its own; it writes to the one of the command
    // prompt that started it, or to the file or pipe its output was redirected to.
    AttachConsole(ATTACH_PARENT_PROCESS);
    const HANDLE handle =
        GetStdHandle(stream == Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || utf8.empty()) return;
    DWORD mode = 0;
    DWORD written = 0;
    if (!GetConsoleMode(handle, &mode)) {
        WriteFile(handle, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
        return;
    }
    // The console shows UTF-16 whatever its code page is.
    const int size = static_cast<int>(utf8.size());
    std::wstring text(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), static_cast<int>(text.size()));
    WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

}  // namespace platform::options
