#pragma once

#include <string>
#include <string_view>

// The options every program of the suite answers before it does anything else: they print a
// text and end the program without opening a window, reading or creating any file. The suite's
// four programs use them, the two helpers too, so this library uses the standard library only.
namespace platform::options {

enum class ProgramOption {
    None,     // not an option: the program goes on with its command line
    Help,     // "--help" or "-h"
    Version,  // "--version" or "-V"
    Unknown,  // any other word beginning with "-"
};

// What the program says of itself, in UTF-8.
struct ProgramDescription {
    std::string name;     // the program's file name without ".exe" ("rupina")
    std::string version;  // the suite's version as the programs show it ("Ver. 27.00")
    std::string usage;  // the Japanese usage, ending with a line end; the lines of -h and -V follow
};

// The option the word asks for. Only ASCII counts, so a helper passes its UTF-16 words on
// Windows unchanged.
template <typename Char>
ProgramOption OptionOf(std::basic_string_view<Char> word) {
    auto is = [word](std::string_view ascii) {
        if (word.size() != ascii.size()) return false;
        for (std::size_t i = 0; i < ascii.size(); ++i)
            if (word[i] != static_cast<Char>(ascii[i])) return false;
        return true;
    };
    if (word.empty() || word.front() != static_cast<Char>('-')) return ProgramOption::None;
    if (is("--help") || is("-h")) return ProgramOption::Help;
    if (is("--version") || is("-V")) return ProgramOption::Version;
    return ProgramOption::Unknown;
}

// Answers the option: the usage, or the name and the version ("rupina Ver. 27.00"), on the
// standard output (exit status 0), or
// for an unknown option a line naming it and the usage on the standard error (exit status 2).
// Not to be called with ProgramOption::None. `word` is the option as given, in UTF-8.
int AnswerOption(ProgramOption option, const ProgramDescription& program, std::string_view word);

// Answers the option of the program's arguments, if there is one (the first argument that
// begins with "-"): its exit status, or -1 when the program is to go on.
int AnswerOptionOfArguments(int argc, char** argv, const ProgramDescription& program);

// Writes UTF-8 text to the standard output or error; on Windows also from a windowless program
// started in a console.
enum class Stream { Output, Error };
void WriteText(Stream stream, std::string_view utf8);

}  // namespace platform::options
