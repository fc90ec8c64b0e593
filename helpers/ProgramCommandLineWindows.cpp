#include <windows.h>

#include "helpers/HelperText.h"

namespace helpers {

Text ProgramCommandLine(int, Char**) {
    Text self(MAX_PATH, L'\0');
    self.resize(GetModuleFileNameW(nullptr, self.data(), MAX_PATH));
    return ArgumentsOfCommandLine(GetCommandLineW(), self);
}

}  // namespace helpers
