/*
 * Joins the arguments from index 1 with single spaces; argc 1 gives an empty line.
 */
#include "helpers/HelperText.h"

namespace helpers {

Text ProgramCommandLine(int argc, Char** argv) {
    Text line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

std::string Utf8Of(const Text& text) { return text; }

}  // namespace helpers
