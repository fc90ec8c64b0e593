// kibune: creates or deletes one desktop shortcut as its command line says
// ("1,shortcut path,program path" creates, "-1,..." deletes); it shows nothing.
#include "helpers/HelperMain.h"
#include "shortcut/ShortcutCommand.h"

void helpers::RunHelper(const Text& commandLine) {
    shortcut::ApplyShortcutCommand(commandLine, *shortcut::UserShortcutSystem());
}
