// The entry point of the helper programs. They set no result code, but for the options.
#include "helpers/HelperMain.h"

namespace {

int RunHelperProgram(const helpers::Text& commandLine) {
    using namespace platform::options;
    const helpers::HelperProgram& program = helpers::kHelperProgram;
    if (program.isOption(commandLine))
        return AnswerOption(OptionOf<helpers::Char>(commandLine), program.description,
                            helpers::Utf8Of(commandLine));
    program.run(commandLine);
    return 0;
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t* argv[]) {
#else
int main(int argc, char* argv[]) {
#endif
    return RunHelperProgram(helpers::ProgramCommandLine(argc, argv));
}
