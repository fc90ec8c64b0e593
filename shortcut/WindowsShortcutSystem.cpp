/*
 * Builds a shortcut with the shell's COM link object: IShellLinkW takes the target and folder,
 * then the same object's IPersistFile writes the file. COM is started and ended within each
 * creation, and a failed step before the save ends it quietly. Expanding and deleting need no COM.
 */
#include "shortcut/WindowsShortcutSystem.h"

#include <shlobj.h>
#include <shobjidl.h>
#include <windows.h>

namespace shortcut {

namespace {

// A COM interface pointer released when it goes out of scope.
template <class Interface>
class ComPointer {
  public:
    ComPointer() = default;
    // A copy would release the same reference a second time.
    ComPointer(const ComPointer&) = delete;
    ComPointer& operator=(const ComPointer&) = delete;
    ~ComPointer() {
        if (pointer_) pointer_->Release();
    }
    Interface* operator->() const { return pointer_; }
    // Receives an interface whose reference the destructor gives back. Use it only while the
    // pointer is empty, since a held interface would be overwritten without its release.
    void** out() { return reinterpret_cast<void**>(&pointer_); }

  private:
    Interface* pointer_ = nullptr;
};

// COM for the calling thread while it lives.
class ComApartment {
  public:
    // A thread that already has COM in this mode also counts as success and needs its own
    // CoUninitialize. A thread in the other mode fails here and must not be given one.
    ComApartment() : initialized_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment() {
        if (initialized_) CoUninitialize();
    }
    bool initialized() const { return initialized_; }

  private:
    bool initialized_;
};

}  // namespace

helpers::Text WindowsShortcutSystem::ExpandEnvironment(const helpers::Text& text) const {
    // The size includes the closing null: a result of "ab" needs 3, and the resize below leaves 2.
    const DWORD needed = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
    if (needed == 0) return text;
    helpers::Text expanded(needed, L'\0');
    const DWORD written = ExpandEnvironmentStringsW(text.c_str(), expanded.data(), needed);
    // More than needed means the result grew between the two calls and did not fit, so the text
    // stays unexpanded.
    if (written == 0 || written > needed) return text;
    expanded.resize(written - 1);
    return expanded;
}

void WindowsShortcutSystem::CreateShortcut(const helpers::Text& shortcutPath,
                                           const helpers::Text& target,
                                           const helpers::Text& workingFolder) {
    // Declared before the interface pointers so that it is destroyed after them: they must be
    // released while COM is still running.
    const ComApartment apartment;
    if (!apartment.initialized()) return;
    ComPointer<IShellLinkW> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                link.out())))
        return;
    link->SetPath(target.c_str());
    if (!workingFolder.empty()) link->SetWorkingDirectory(workingFolder.c_str());
    ComPointer<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.out()))) return;
    file->Save(shortcutPath.c_str(), TRUE);
}

void WindowsShortcutSystem::DeleteShortcut(const helpers::Text& shortcutPath) {
    DeleteFileW(shortcutPath.c_str());
}

std::unique_ptr<ShortcutSystem> UserShortcutSystem() {
    return std::make_unique<WindowsShortcutSystem>();
}

}  // namespace shortcut
