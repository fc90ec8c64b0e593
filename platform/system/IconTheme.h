#pragma once

#include <QString>

namespace platform::system {

// Takes button and window pictures from the freedesktop icon theme: the desktop's own, or
// Adwaita where none is named (as without a desktop session).
void UseIconTheme();

// Gives every window of the program the theme icon `iconName`.
void SetProgramIcon(const QString& iconName);

}  // namespace platform::system
