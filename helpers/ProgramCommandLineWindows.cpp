/*
 * Passes the raw command line with the executable's own path to ArgumentsOfCommandLine, and
 * converts wide text to UTF-8.
 */
#include <windows.h>

#include "helpers/HelperText.h"

namespace helpers {

Text ProgramCommandLine(int, Char**) {
    Text self(MAX_PATH, L'\0');
    self.resize(GetModuleFileNameW(nullptr, self.data(), MAX_PATH));
    return ArgumentsOfCommandLine(GetCommandLineW(), self);
}

std::string Utf8Of(const Text& text) {
    const int size = static_cast<int>(text.size());
    // The first call has no buffer and only measures; the explicit length keeps a terminator out.
    std::string utf8(
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), static_cast<int>(utf8.size()),
                        nullptr, nullptr);
    return utf8;
}

}  // namespace helpers
