// hatori: registers a component file that an installer has put on the machine and counts its
// use; started with the file's path, it shows nothing and ends when done.
#include "helpers/HelperMain.h"
#include "registration/ComponentRegistration.h"
#include "store/Version.h"

namespace {

// A path is taken as it is whenever a file is there, even one whose name begins with "-".
bool IsOption(const helpers::Text& commandLine) {
    const helpers::Text path = helpers::WithoutDoubleQuotes(commandLine);
    return !path.empty() && path.front() == '-' &&
           !registration::MachineComponentSystem()->FileExists(path);
}

void Run(const helpers::Text& commandLine) {
    registration::RunComponentRegistration(commandLine, *registration::MachineComponentSystem());
}

}  // namespace

const helpers::HelperProgram helpers::kHelperProgram{
    {"hatori", store::VersionText(),
     "使い方: hatori 部品ファイルのパス\n"
     "インストーラーが部品ファイルを置くたびに起動する登録ヘルパーです。\n"
     ".dll と .ocx は登録ツールに登録し、どのファイルも共有ライブラリの使用数を 1 増やします。\n"},
    IsOption,
    Run,
};
