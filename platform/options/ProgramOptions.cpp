#include "platform/options/ProgramOptions.h"

namespace platform::options {

int AnswerOption(ProgramOption option, const ProgramDescription& program, std::string_view word) {
    switch (option) {
        case ProgramOption::Help:
            WriteText(Stream::Output, program.usage);
            return 0;
        case ProgramOption::Version:
            WriteText(Stream::Output, program.name + ' ' + program.version + '\n');
            return 0;
        case ProgramOption::None:
        case ProgramOption::Unknown:
            break;
    }
    WriteText(Stream::Error,
              program.name + ": 不明なオプションです: " + std::string(word) + '\n' + program.usage);
    return 2;
}

int AnswerOptionOfArguments(int argc, char** argv, const ProgramDescription& program) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        const ProgramOption option = OptionOf(argument);
        if (option != ProgramOption::None) return AnswerOption(option, program, argument);
    }
    return -1;
}

}  // namespace platform::options
