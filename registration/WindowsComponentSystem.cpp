/*
 * Carries out component registration on Windows through the registry and process functions of the
 * Win32 API. A count update reads the old value, passes it through the callback and writes the
 * result, opening the key separately for each half. Failures are not reported: an unreadable count
 * becomes none, and a key that cannot be opened for writing ends the update.
 */
#include "registration/WindowsComponentSystem.h"

#include <windows.h>

#include <optional>

namespace registration {

namespace {

// The wide form of the key is built on the first call and kept, so the pointers taken from it stay
// valid.
const helpers::Text& SharedDllsKey() {
    static const helpers::Text key = helpers::WithAscii({}, kSharedDllsKey);
    return key;
}

std::optional<std::uint32_t> ReadCount(const helpers::Text& name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, SharedDllsKey().c_str(), 0, KEY_QUERY_VALUE, &key) !=
        ERROR_SUCCESS)
        return std::nullopt;
    DWORD type = 0;
    DWORD count = 0;
    DWORD size = sizeof count;
    const LONG result =
        RegQueryValueExW(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&count), &size);
    RegCloseKey(key);
    // The type and size are checked because a value of another type can also fit into four bytes;
    // its bytes must not pass for a count.
    if (result != ERROR_SUCCESS || type != REG_DWORD || size != sizeof count) return std::nullopt;
    return count;
}

void WriteCount(const helpers::Text& name, std::uint32_t count) {
    HKEY key = nullptr;
    // Opens the key or creates it when missing; non-volatile keeps a newly created key across
    // restarts.
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, SharedDllsKey().c_str(), 0, nullptr,
                        REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return;
    const DWORD value = count;
    RegSetValueExW(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                   sizeof value);
    RegCloseKey(key);
}

}  // namespace

bool WindowsComponentSystem::FileExists(const helpers::Text& path) const {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // A path that cannot be looked up gives INVALID_FILE_ATTRIBUTES and so counts as no file.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool WindowsComponentSystem::VisibleRegistrationRequested() const {
    return FileExists(L"c:\\regsvr32.txt");
}

void WindowsComponentSystem::StartRegistrationTool(bool silent,
                                                   const helpers::Text& componentPath) {
    // The path is quoted so that a path with spaces reaches the tool as one argument.
    helpers::Text commandLine = silent ? L"regsvr32.exe /s \"" : L"regsvr32.exe \"";
    // Completes a line such as regsvr32.exe /s "C:\My App\a.ocx". It is built in a string of its
    // own because CreateProcessW may write into the buffer it is given.
    commandLine += componentPath + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Without this flag the minimized window state set below would be ignored.
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWMINIMIZED;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return;
    // The helper does not wait for the tool.
    CloseHandle(process.hThread);
    // Closing the two handles does not end the tool; it only gives up the helper's references to
    // it.
    CloseHandle(process.hProcess);
}

void WindowsComponentSystem::UpdateSharedUseCount(const helpers::Text& componentPath,
                                                  const CountUpdate& update) {
    // Read, then write through a key opened anew and created when missing.
    WriteCount(componentPath, update(ReadCount(componentPath)));
}

std::unique_ptr<ComponentSystem> MachineComponentSystem() {
    return std::make_unique<WindowsComponentSystem>();
}

}  // namespace registration
