// Stands in for a companion program towards the running address book under Wine, through the
// window messages the companions use:
//   companion_standin send CAPTION TEXT [FROM TO]
//       sends TEXT (code page 932 and a closing zero) by WM_COPYDATA to the top-level window
//       with CAPTION and, the moment SendMessage returns, copies the file FROM over TO; exit 0
//       when it was sent, 2 when no window has the caption
//   companion_standin click CAPTION X Y
//       a left click at X, Y of the window's client area (exit 2: no window)
//   companion_standin wait CAPTION
//       waits until a window has the caption (exit 1: none after 60 seconds)
//   companion_standin dismiss CAPTION
//       waits until a second window with the caption is open over the first (a message box of
//       the program), closes it as its close button does and waits until it is gone (exit 1:
//       none came, or it stayed, within 30 seconds)
//   companion_standin close CAPTION
//       asks the window to close, as the system does, and waits until it is gone (exit 2: no
//       window, 1: still there after 30 seconds)
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

struct CaptionWindows {
    const wchar_t* caption;
    std::vector<HWND> windows;  // in the order of the screen, the top one first
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM collected) {
    auto& found = *reinterpret_cast<CaptionWindows*>(collected);
    wchar_t text[256];
    if (IsWindowVisible(window) && GetWindowTextW(window, text, 256) > 0 &&
        std::wcscmp(text, found.caption) == 0)
        found.windows.push_back(window);
    return TRUE;
}

std::vector<HWND> WindowsWith(const wchar_t* caption) {
    CaptionWindows found{caption, {}};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&found));
    return found.windows;
}

// The top visible window with the caption: a closed message box of the program may stay as a
// hidden window with the same caption.
HWND Find(const wchar_t* caption) {
    const std::vector<HWND> windows = WindowsWith(caption);
    return windows.empty() ? nullptr : windows.front();
}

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

int Wait(const wchar_t* caption) {
    for (int wait = 0; wait < 600; ++wait) {
        if (Find(caption)) return 0;
        Sleep(100);
    }
    return 1;
}

int Dismiss(const wchar_t* caption) {
    for (int wait = 0; wait < 300; ++wait) {
        const std::vector<HWND> windows = WindowsWith(caption);
        if (windows.size() >= 2) {
            PostMessageW(windows.front(), WM_CLOSE, 0, 0);
            for (int gone = 0; gone < 300; ++gone) {
                if (!IsWindow(windows.front()) || !IsWindowVisible(windows.front())) return 0;
                Sleep(100);
            }
            return 1;
        }
        Sleep(100);
    }
    return 1;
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
    if (command == L"wait" && argc == 3) return Wait(argv[2]);
    if (command == L"dismiss" && argc == 3) return Dismiss(argv[2]);
    if (command == L"close" && argc == 3) return Close(argv[2]);
    std::fwprintf(stderr, L"usage: companion_standin send|click|wait|dismiss|close CAPTION ...\n");
    return 64;
}
