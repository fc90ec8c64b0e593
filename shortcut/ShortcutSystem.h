#pragma once

#include <memory>

#include "helpers/HelperText.h"

namespace shortcut {

// What the shortcut helper needs from the system; one implementation per system.
class ShortcutSystem {
  public:
    virtual ~ShortcutSystem() = default;

    // The text with the system's environment variables replaced by their values.
    virtual helpers::Text ExpandEnvironment(const helpers::Text& text) const = 0;
    // Creates or replaces the shortcut file ending in ".lnk" that starts the target in the
    // working folder (none when empty). A shortcut that cannot be written is passed over.
    virtual void CreateShortcut(const helpers::Text& shortcutPath, const helpers::Text& target,
                                const helpers::Text& workingFolder) = 0;
    // Deletes the shortcut file; a missing one is passed over.
    virtual void DeleteShortcut(const helpers::Text& shortcutPath) = 0;
};

// The system the helper runs on.
std::unique_ptr<ShortcutSystem> UserShortcutSystem();

}  // namespace shortcut
