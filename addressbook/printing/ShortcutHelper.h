#pragma once

#include <QString>

#include "platform/system/SystemShell.h"

namespace addressbook::printing {

// The argument the desktop-shortcut helper receives: "-" when deleting, the digit 1 (the
// desktop), the shortcut path in double quotes and the target program in double quotes,
// separated by commas.
QString ShortcutHelperArgument(bool create, const QString& desktopFolder,
                               const QString& programFolder, const QString& programFileName);

// The file name of the running executable, as ProgramFileName gives it for its base name.
QString RunningProgramFileName();

// Starts the shortcut helper from the program folder to create or delete the desktop shortcut
// of the running program, without waiting. A helper that cannot be started changes nothing.
void StartShortcutHelper(platform::system::SystemShell& shell, bool create);

}  // namespace addressbook::printing
