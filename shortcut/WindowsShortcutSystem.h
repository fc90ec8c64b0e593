#pragma once

#include "shortcut/ShortcutSystem.h"

namespace shortcut {

// Shortcuts on Windows: the shell's link object saved as a ".lnk" file.
class WindowsShortcutSystem final : public ShortcutSystem {
  public:
    helpers::Text ExpandEnvironment(const helpers::Text& text) const override;
    void CreateShortcut(const helpers::Text& shortcutPath, const helpers::Text& target,
                        const helpers::Text& workingFolder) override;
    void DeleteShortcut(const helpers::Text& shortcutPath) override;
};

}  // namespace shortcut
