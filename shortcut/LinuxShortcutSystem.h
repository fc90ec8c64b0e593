#pragma once

#include "shortcut/ShortcutSystem.h"

namespace shortcut {

// Shortcuts on Linux: an executable freedesktop desktop entry named like the ".lnk" file with
// ".desktop" in place of its extension; "${NAME}" and "%NAME%" are environment variables.
class LinuxShortcutSystem final : public ShortcutSystem {
  public:
    helpers::Text ExpandEnvironment(const helpers::Text& text) const override;
    void CreateShortcut(const helpers::Text& shortcutPath, const helpers::Text& target,
                        const helpers::Text& workingFolder) override;
    void DeleteShortcut(const helpers::Text& shortcutPath) override;
};

// The desktop entry's path for a shortcut path ending in ".lnk" (in half-width or full-width
// letters): those last four characters become ".desktop".
std::string DesktopEntryPath(const std::string& shortcutPath);

}  // namespace shortcut
