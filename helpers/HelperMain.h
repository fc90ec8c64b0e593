#pragma once

#include "helpers/HelperText.h"

namespace helpers {

// What a helper program does with its command line; each program defines it. The entry point
// in HelperMain.cpp reads the command line the system's way and calls it.
void RunHelper(const Text& commandLine);

}  // namespace helpers
