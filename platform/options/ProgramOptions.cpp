/*
 * Turns a recognised option into printed text and an exit status. AnswerOptionOfArguments
 * classifies the arguments with OptionOf and passes the first option to AnswerOption, which prints
 * through WriteText.
 */
#include "platform/options/ProgramOptions.h"

namespace platform::options {
namespace {

// The options every program answers, after the lines of its own usage.
constexpr std::string_view kOptionLines =
    "  -h, --help      この説明を表示して終了します\n"
    "  -V, --version   版を表示して終了します\n";

std::string UsageOf(const ProgramDescription& program) {
    return program.usage + std::string(kOptionLines);
}

}  // namespace

int AnswerOption(ProgramOption option, const ProgramDescription& program, std::string_view word) {
    switch (option) {
        case ProgramOption::Help:
            WriteText(Stream::Output, UsageOf(program));
            return 0;
        case ProgramOption::Version:
            WriteText(Stream::Output, program.name + ' ' + program.version + '\n');
            return 0;
        case ProgramOption::None:
        case ProgramOption::Unknown:
            // Both leave the switch for the error answer below, which is meant for Unknown.
            break;
    }
    WriteText(Stream::Error, program.name + ": 不明なオプションです: " + std::string(word) + '\n' +
                                 UsageOf(program));
    return 2;
}

int AnswerOptionOfArguments(int argc, char** argv, const ProgramDescription& program) {
    // argv[0] is skipped as the program's own name. The first option decides: "-V --help" prints
    // the version, and a lone "-" counts as unknown.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        const ProgramOption option = OptionOf(argument);
        if (option != ProgramOption::None) return AnswerOption(option, program, argument);
    }
    return -1;
}

}  // namespace platform::options
