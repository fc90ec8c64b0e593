// Runs the Windows builds of hatori and kibune the way an installer and the address book start
// them, and checks what they leave in the registry and on disk. It expects hatori.exe,
// kibune.exe and the recording regsvr32.exe in its own folder, and exits with the number of
// failed checks.
#include <shlobj.h>
#include <shobjidl.h>
#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

const wchar_t* const kSharedDlls = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";

int failures = 0;

// A failed check is counted and the run goes on, so one run reports all failures. The flush keeps
// the lines already printed visible if a later step hangs.
void Check(bool passed, const std::wstring& what) {
    if (!passed) ++failures;
    std::wprintf(L"%ls %ls\n", passed ? L"ok  " : L"FAIL", what.c_str());
    std::fflush(stdout);
}

std::wstring OwnFolder() {
    std::wstring path(MAX_PATH, L'\0');
    // GetModuleFileNameW returns the length without the closing zero, so the resize cuts off the
    // unused rest of the buffer.
    path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    return path.substr(0, path.rfind(L'\\'));
}

// Set before wmain runs and without a closing backslash, so each use adds its own.
const std::wstring kFolder = OwnFolder();

// Starts the program of this folder with the arguments as its command line, as CreateProcess
// callers do, and waits for it; false when it could not start or did not end in time. The
// program path leads the command line in quotes unless `quoted` is false. The wait is generous
// so that a slow start under Wine on a loaded machine, with the other Windows checks beside it, is
// not taken for a failure.
bool Run(const std::wstring& program, const std::wstring& arguments, bool quoted = true) {
    const std::wstring path = kFolder + L"\\" + program;
    const std::wstring quote = quoted ? L"\"" : L"";
    // The arguments are passed on exactly as given; a caller that wants a path quoted must write
    // the quotes. The string is not const because CreateProcessW may write to the buffer.
    std::wstring commandLine = quote + path + quote + L" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // Passing the path separately makes Windows start this very program even when the command line
    // holds it unquoted with blanks in it.
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process))
        return false;
    // The limit is 180000 ms, three minutes. The exit code is not looked at, and a program that
    // overruns is left running with only its handles closed.
    const bool ended = WaitForSingleObject(process.hProcess, 180000) == WAIT_OBJECT_0;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ended;
}

// True for folders as well, which the check for a missing shortcut folder relies on.
bool FileExists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Leaves an empty file, emptying one that is already there; the checks only need it to exist.
void WriteFileText(const std::wstring& path) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    CloseHandle(file);
}

// The shared-use count of a path; none when missing or not a REG_DWORD.
std::optional<DWORD> Count(const std::wstring& name) {
    DWORD value = 0;
    DWORD size = sizeof value;
    DWORD type = 0;
    // Every type is accepted here so that the type can be tested afterwards. An empty result never
    // equals a number, so a missing value fails a comparison such as Count(exe) == 2u.
    if (RegGetValueW(HKEY_LOCAL_MACHINE, kSharedDlls, name.c_str(), RRF_RT_ANY, &type, &value,
                     &size) != ERROR_SUCCESS ||
        type != REG_DWORD)
        return std::nullopt;
    return value;
}

DWORD ValueCount() {
    HKEY key = nullptr;
    // A key that does not exist yet counts as having no values, so a before and after comparison
    // works on a fresh registry too.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kSharedDlls, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return 0;
    DWORD values = 0;
    RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr,
                     nullptr, nullptr, nullptr);
    RegCloseKey(key);
    return values;
}

void SetValue(const std::wstring& name, DWORD type, const void* data, DWORD size) {
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, kSharedDlls, name.c_str(), type, data, size);
}

// The lines the recording regsvr32 has written.
std::vector<std::wstring> RegistrationLog() {
    std::vector<std::wstring> lines;
    // Sharing for writing lets the log be read while the tool still has it open. A log that does
    // not exist yet gives no lines.
    const HANDLE file = CreateFileW((kFolder + L"\\regsvr32.log").c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return lines;
    std::wstring text(GetFileSize(file, nullptr) / sizeof(wchar_t), L'\0');
    DWORD read = 0;
    ReadFile(file, text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)), &read, nullptr);
    CloseHandle(file);
    // Only lines closed by a line feed are taken, so one that is still being written is left for
    // the next read.
    for (std::size_t start = 0, end; (end = text.find(L'\n', start)) != std::wstring::npos;
         start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The helper does not wait for the registration tool, so the log is awaited.
std::vector<std::wstring> RegistrationLogWith(std::size_t lines) {
    // Up to 300 pauses of 50 ms, about 15 seconds. After that the lines found so far are returned
    // and the caller's comparison fails instead of hanging; surplus lines are returned as well.
    for (int tries = 0; tries < 300 && RegistrationLog().size() < lines; ++tries) Sleep(50);
    return RegistrationLog();
}

bool IsWindowless(const std::wstring& program) {
    // Maps the program without running its code or loading its imports. The handle is then the
    // address of the image, where the DOS header gives the offset of the NT headers with the
    // subsystem.
    const HMODULE image =
        LoadLibraryExW((kFolder + L"\\" + program).c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    if (!image) return false;
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        reinterpret_cast<const BYTE*>(image) + dos->e_lfanew);
    const bool windowless = nt->OptionalHeader.Subsystem == IMAGE_SUBSYSTEM_WINDOWS_GUI;
    FreeLibrary(image);
    return windowless;
}

// The checks build on one another: counts rise from run to run and the log grows by one line per
// registration. They expect no counts for these paths and no log at the start, so the registry and
// folder must be fresh.
void CheckRegistration() {
    const std::wstring lib = kFolder + L"\\lib files";
    // CreateDirectoryW makes one level at a time, so the outer folder comes first. Its name holds
    // a blank so that unquoted paths are put to the test.
    CreateDirectoryW(lib.c_str(), nullptr);
    CreateDirectoryW((lib + L"\\部品").c_str(), nullptr);
    const std::wstring dll = lib + L"\\grid.dll";
    const std::wstring ocx = lib + L"\\部品\\view.OCX";
    const std::wstring exe = lib + L"\\tool.exe";
    const std::wstring stored = lib + L"\\stored.exe";
    const std::wstring text = lib + L"\\text.exe";
    for (const std::wstring& file : {dll, ocx, exe, stored, text}) WriteFileText(file);

    Check(IsWindowless(L"hatori.exe"), L"hatori.exe is a windowless program");
    // An empty command line has no path whose count could be looked up, so the number of values is
    // compared instead.
    const DWORD valuesBefore = ValueCount();
    Check(Run(L"hatori.exe", L""), L"hatori without a command line ends");
    Check(Run(L"hatori.exe", L"\"" + lib + L"\\missing.dll\""), L"hatori with a missing file ends");
    Check(ValueCount() == valuesBefore, L"empty command line and missing file add no count");

    Check(Run(L"hatori.exe", exe), L"hatori runs for a .exe");
    Check(Count(exe) == 2u, L"a .exe goes from no count to 2");
    Check(Run(L"hatori.exe", L"\"" + dll + L"\""), L"hatori runs for a quoted .dll path");
    // Expecting exactly one line also covers the .exe run before it, whose registration would have
    // added another.
    Check(RegistrationLogWith(1) == std::vector<std::wstring>{L"/s \"" + dll + L"\""},
          L"only the .dll is registered, silently, its path quoted");
    Check(Count(dll) == 2u, L"the .dll goes from no count to 2");
    // This run adds the second log line, which is why the .OCX check below waits for three.
    Run(L"hatori.exe", dll);
    Check(Count(dll) == 3u, L"a second run raises the count to 3");

    // The marker file must exist while hatori runs for the .OCX and is deleted after the check.
    // With it the expected line is the quoted path alone, without the /s seen for the .dll. The
    // size is tested first, so back() is not called on an empty log.
    WriteFileText(L"c:\\regsvr32.txt");
    Run(L"hatori.exe", ocx);
    Check(RegistrationLogWith(3).size() == 3 && RegistrationLog().back() == L"\"" + ocx + L"\"",
          L"with c:\\regsvr32.txt an .OCX is registered visibly");
    DeleteFileW(L"c:\\regsvr32.txt");
    Check(Count(ocx) == 2u, L"a path with Japanese characters is counted under its own name");

    const DWORD three = 3;
    SetValue(stored, REG_DWORD, &three, sizeof three);
    // The digit and its closing zero take 4 bytes, as many as a REG_DWORD, so only the type tells
    // the two apart. The expected result is 2, not 8: the text is not read as a number.
    SetValue(text, REG_SZ, L"7", 2 * sizeof(wchar_t));
    Run(L"hatori.exe", stored);
    Run(L"hatori.exe", text);
    Check(Count(stored) == 4u, L"a stored count of 3 becomes 4");
    Check(Count(text) == 2u, L"a value that is no REG_DWORD counts as 1 and becomes 2");
}

struct Link {
    std::wstring target;
    std::wstring folder;
};

// The target and working folder of a shortcut file, read back with the shell's link object.
std::optional<Link> ReadLink(const std::wstring& path) {
    // Needs COM to be initialised on this thread, which wmain does. Each interface obtained is
    // released on every path, and the result stays empty when the file cannot be loaded.
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))))
        return std::nullopt;
    std::optional<Link> result;
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        if (SUCCEEDED(file->Load(path.c_str(), STGM_READ))) {
            wchar_t target[MAX_PATH] = L"";
            wchar_t folder[MAX_PATH] = L"";
            // SLGP_RAWPATH returns the path as stored, so a shortcut that still held %SystemRoot%
            // would not match the expanded path the check expects.
            link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH);
            link->GetWorkingDirectory(folder, MAX_PATH);
            result = Link{target, folder};
        }
        file->Release();
    }
    link->Release();
    return result;
}

// Compares both paths without regard to case, as Windows treats them: C:\WINDOWS equals
// C:\Windows. A shortcut that could not be read does not match.
bool Starts(const std::optional<Link>& link, const std::wstring& target,
            const std::wstring& folder) {
    return link &&
           CompareStringOrdinal(link->target.c_str(), -1, target.c_str(), -1, TRUE) == CSTR_EQUAL &&
           CompareStringOrdinal(link->folder.c_str(), -1, folder.c_str(), -1, TRUE) == CSTR_EQUAL;
}

// The command lines have three items separated by commas: 1 to create or -1 to delete, the
// shortcut's path and the program. Each deletion check follows the check that the same shortcut
// was created, so its absence means something.
void CheckShortcut() {
    const std::wstring desktop = kFolder + L"\\Desk top";
    CreateDirectoryW(desktop.c_str(), nullptr);
    wchar_t windows[MAX_PATH] = L"";
    // Asks the system for the folder, as %SystemRoot% need not be C:\Windows.
    GetWindowsDirectoryW(windows, MAX_PATH);

    Check(IsWindowless(L"kibune.exe"), L"kibune.exe is a windowless program");
    Check(Run(L"kibune.exe", L"1," + desktop + L"\\Test,%SystemRoot%\\notepad.exe"),
          L"kibune creates a shortcut");
    Check(Starts(ReadLink(desktop + L"\\Test.lnk"), std::wstring(windows) + L"\\notepad.exe",
                 windows),
          L"Test.lnk starts the expanded notepad.exe in the Windows folder");
    Run(L"kibune.exe", L"-1," + desktop + L"\\Test,%SystemRoot%\\notepad.exe");
    Check(!FileExists(desktop + L"\\Test.lnk"), L"-1 deletes Test.lnk");

    const std::wstring program = kFolder + L"\\prog files\\rupina.exe";
    // Kept in a variable because the deletion check puts a minus before it, turning the leading 1
    // into -1. The shortcut's name already ends in .lnk and is looked up under that name, so a
    // second ending would fail the check.
    const std::wstring line =
        L"1,\"" + desktop + L"\\Kumohaneアドレス２７.lnk\",\"" + program + L"\"";
    Run(L"kibune.exe", line);
    Check(Starts(ReadLink(desktop + L"\\Kumohaneアドレス２７.lnk"), program,
                 kFolder + L"\\prog files"),
          L"the address book's command line creates its shortcut");
    // The program folder holds a blank and the caller may leave the program path unquoted.
    Check(Run(L"kibune.exe", L"-" + line, false) &&
              !FileExists(desktop + L"\\Kumohaneアドレス２７.lnk"),
          L"the address book's command line with - deletes it, after an unquoted program path");

    // File names ignore case, so Upper.LNK and Upper.lnk would be the same file; only the doubled
    // ending shows that the capitals were not taken as the ending.
    Run(L"kibune.exe", L"1," + desktop + L"\\Upper.LNK,C:\\p\\a.exe");
    Run(L"kibune.exe", L"1," + desktop + L"\\Wide．ｌｎｋ,C:\\p\\a.exe");
    Check(FileExists(desktop + L"\\Upper.LNK.lnk"), L".LNK gets .lnk appended");
    Check(FileExists(desktop + L"\\Wide．ｌｎｋ"), L"the full-width .lnk gets nothing appended");

    // Looks for the name with and without .lnk, as either would show that the line had been acted
    // on.
    Check(Run(L"kibune.exe", L"1 " + desktop + L"\\None %SystemRoot%\\notepad.exe") &&
              !FileExists(desktop + L"\\None.lnk") && !FileExists(desktop + L"\\None"),
          L"a command line without a comma does nothing");
    Check(Run(L"kibune.exe", L"1," + kFolder + L"\\missing\\T,C:\\p\\a.exe") &&
              !FileExists(kFolder + L"\\missing"),
          L"a missing shortcut folder ends quietly");
    // Run is true only if the program ended by itself in time, so a message box left open would
    // fail this check.
    Check(Run(L"kibune.exe", L"-1," + desktop + L"\\Gone,C:\\p\\a.exe"),
          L"deleting a missing shortcut ends quietly");
    Check(Run(L"kibune.exe", L"1," + desktop + L"\\Short") && !FileExists(desktop + L"\\Short.lnk"),
          L"fewer than three items end quietly");
}

}  // namespace

// COM must be up before CheckShortcut reads links and is closed after the last one is released.
// The exit code 100 cannot be mistaken for a count of failures, since there are fewer checks than
// that.
int wmain() {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 100;
    CheckRegistration();
    CheckShortcut();
    CoUninitialize();
    std::wprintf(L"%d failed\n", failures);
    return failures;
}
