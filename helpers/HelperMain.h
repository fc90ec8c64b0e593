#pragma once

#include "helpers/HelperText.h"
#include "platform/options/ProgramOptions.h"

namespace helpers {

// What a helper program is; each program defines kHelperProgram. The entry point in
// HelperMain.cpp reads the command line the system's way, answers --help and --version, and
// otherwise runs the helper.
struct HelperProgram {
    platform::options::ProgramDescription description;
    // Whether the command line is meant as an option rather than as the helper's own command
    // line, which may itself begin with "-".
    bool (*isOption)(const Text& commandLine);
    void (*run)(const Text& commandLine);
};

extern const HelperProgram kHelperProgram;

}  // namespace helpers
