// Stands in for a companion program towards the running address book under Wine, through the
// window messages the companions use:
//   companion_standin send CAPTION TEXT [FROM TO]
//       sends TEXT (code page 932 and a closing zero) by WM_COPYDATA to the top-level window
//       with CAPTION and, the moment SendMessage returns, copies the file FROM over TO; exit 0
//       when it was sent, 2 when no window has the caption
//   companion_standin click CAPTION X Y
//       a left click at X, Y of the window's client area (exit 2: no window)
//   companion_standin close CAPTION
//       asks the window to close, as the system does, and waits until it is gone (exit 2: no
//       window, 1: still there after 30 seconds)
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

HWND Find(const wchar_t* caption) { return FindWindowW(nullptr, caption); }

int Send(const wchar_t* caption, const wchar_t* text, const wchar_t* from, const wchar_t* to) {
    HWND window = Find(caption);
    if (!window) return 2;
    std::string bytes(WideCharToMultiByte(932, 0, text, -1, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(932, 0, text, -1, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                        nullptr);  // the size counts the closing zero, which is sent too
    COPYDATASTRUCT data{0, static_cast<DWORD>(bytes.size()), bytes.data()};
    SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    if (from && !CopyFileW(from, to, FALSE)) {
        std::fwprintf(stderr, L"cannot copy %ls to %ls\n", from, to);
        return 1;
    }
    return 0;
}

int Click(const wchar_t* caption, int x, int y) {
    HWND window = Find(caption);
    if (!window) return 2;
    const LPARAM at = MAKELPARAM(x, y);
    PostMessageW(window, WM_MOUSEMOVE, 0, at);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(window, WM_LBUTTONUP, 0, at);
    return 0;
}

int Close(const wchar_t* caption) {
    HWND window = Find(caption);
    if (!window) return 2;
    PostMessageW(window, WM_CLOSE, 0, 0);
    for (int wait = 0; wait < 300; ++wait) {
        if (!IsWindow(window)) return 0;
        Sleep(100);
    }
    return 1;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"send" && (argc == 4 || argc == 6))
        return Send(argv[2], argv[3], argc == 6 ? argv[4] : nullptr, argc == 6 ? argv[5] : nullptr);
    if (command == L"click" && argc == 5) return Click(argv[2], _wtoi(argv[3]), _wtoi(argv[4]));
    if (command == L"close" && argc == 3) return Close(argv[2]);
    std::fwprintf(stderr, L"usage: companion_standin send|click|close CAPTION ...\n");
    return 64;
}
