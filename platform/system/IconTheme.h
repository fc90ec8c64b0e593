#pragma once

#include <QString>

namespace platform::system {

// Takes button and window pictures from the freedesktop icon theme: the desktop's own, or
// Adwaita where none is named (as without a desktop session).
void UseIconTheme();

// Takes the icon theme (UseIconTheme) and gives every window of the program the icon drawn in the
// SVG file `iconFile` (a resource of the program), and tells the desktop the program's desktop
// entry, so that a Wayland desktop shows the entry's icon and name for its windows too.
void SetProgramIcon(const QString& iconFile, const QString& desktopId);

}  // namespace platform::system
