#pragma once

#include "helpers/HelperText.h"
#include "shortcut/ShortcutSystem.h"

namespace shortcut {

// Whether the last four characters, with full-width ASCII narrowed, are exactly ".lnk".
bool EndsWithShortcutExtension(const helpers::Text& path);

// The path with ".lnk" appended unless EndsWithShortcutExtension holds.
helpers::Text WithShortcutExtension(const helpers::Text& path);

// The program path up to its last path separator; empty for a path without one.
helpers::Text WorkingFolderOf(const helpers::Text& programPath);

// Whether the text starts with a number below 0 (leading blanks skipped, "." the decimal point;
// a text without a leading number reads as 0).
bool StartsWithNegativeNumber(const helpers::Text& text);

// What the helper does with its command line "number,shortcut path,program path" (double quotes
// anywhere are removed first): a number of 0 or more creates the shortcut to the program, with
// environment variables expanded in the program path and its folder; a number below 0 deletes
// it. A line without a comma, or with fewer than three items, does nothing.
void ApplyShortcutCommand(const helpers::Text& commandLine, ShortcutSystem& system);

}  // namespace shortcut
