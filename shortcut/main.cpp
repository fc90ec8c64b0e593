// kibune: creates or deletes one desktop shortcut as its command line says
// ("1,shortcut path,program path" creates, "-1,..." deletes); it shows nothing.
#include "registration/common/HelperText.h"
#include "shortcut/ShortcutCommand.h"

namespace {

int Run(int argc, helpers::Char** argv) {
    const auto system = shortcut::UserShortcutSystem();
    shortcut::ApplyShortcutCommand(helpers::ProgramCommandLine(argc, argv), *system);
    return 0;
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t* argv[]) { return Run(argc, argv); }
#else
int main(int argc, char* argv[]) { return Run(argc, argv); }
#endif
