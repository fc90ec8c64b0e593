// kibune: creates or deletes one desktop shortcut as its command line says
// ("1,shortcut path,program path" creates, "-1,..." deletes); it shows nothing.
#include "helpers/HelperMain.h"
#include "shortcut/ShortcutCommand.h"
#include "store/Version.h"

namespace {

// A command line always holds a ",", also one that begins with "-" and deletes.
bool IsOption(const helpers::Text& commandLine) {
    return !commandLine.empty() && commandLine.front() == '-' &&
           commandLine.find(',') == helpers::Text::npos;
}

void Run(const helpers::Text& commandLine) {
    shortcut::ApplyShortcutCommand(commandLine, *shortcut::UserShortcutSystem());
}

}  // namespace

const helpers::HelperProgram helpers::kHelperProgram{
    {"kibune", store::VersionText(),
     "使い方: kibune 番号,ショートカットのパス,プログラムのパス\n"
     "デスクトップのショートカットを作成または削除します。\n"
     "番号が 0 以上なら作成し、負の数なら削除します。ルピナの設定画面が起動します。\n"},
    IsOption,
    Run,
};
