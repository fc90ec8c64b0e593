#pragma once

#include <string>

namespace shortcut {

// The text of a freedesktop desktop entry that starts the program in the working folder (no
// "Path" line when the folder is empty). The program is quoted in "Exec" as the entry's rules
// ask, so that spaces and reserved characters in its path survive.
std::string DesktopEntryText(const std::string& name, const std::string& program,
                             const std::string& workingFolder);

}  // namespace shortcut
