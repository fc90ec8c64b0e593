// Stands in for regsvr32.exe beside the helper under test: it appends its arguments as one
// UTF-16 line to "regsvr32.log" in its own folder and registers nothing.
#include <windows.h>

#include <string>

#include "helpers/HelperText.h"

int wmain() {
    std::wstring log(MAX_PATH, L'\0');
    log.resize(GetModuleFileNameW(nullptr, log.data(), MAX_PATH));
    log = log.substr(0, log.rfind(L'\\') + 1) + L"regsvr32.log";
    const std::wstring line = helpers::ProgramCommandLine(0, nullptr) + L"\n";
    const HANDLE file =
        CreateFileW(log.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size() * sizeof(wchar_t)), &written,
              nullptr);
    CloseHandle(file);
    return 0;
}
