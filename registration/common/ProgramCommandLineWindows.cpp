/*
 * Takes the arguments from the process's own wide command line, not from main's parameters.
 */
#include <windows.h>

#include "registration/common/HelperText.h"

namespace helpers {

Text ProgramCommandLine(int, Char**) { return ArgumentsOfCommandLine(GetCommandLineW()); }

}  // namespace helpers
