/*
 * Turns one comma-separated line into a single create or delete call on the given system. The
 * shortcut path gets its extension before the number's sign is looked at, so both calls name the
 * same file. Variables are expanded only for a creation, and only in the program path and its
 * folder.
 */
#include "shortcut/ShortcutCommand.h"

#include <string>

namespace shortcut {

namespace {

// Full-width ASCII (U+FF01 to U+FF5E) to its half-width form; other characters stay.
constexpr char32_t HalfWidthAscii(char32_t c) {
    // U+FF4C, for example, is 0x4B above U+FF01 and becomes 0x6C, "l".
    return c >= 0xFF01 && c <= 0xFF5E ? c - 0xFF01 + 0x21 : c;
}

bool IsBlank(helpers::Char c) { return c == ' ' || c == '\t'; }

bool IsDigit(helpers::Char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool EndsWithShortcutExtension(const helpers::Text& path) {
    std::u32string last = helpers::CodePointsFrom(path, helpers::StartOfLastCharacters(path, 4));
    for (char32_t& c : last) c = HalfWidthAscii(c);
    // Letter case counts, so a path ending in ".LNK" gets a further ".lnk" from
    // WithShortcutExtension.
    return last == U".lnk";
}

helpers::Text WithShortcutExtension(const helpers::Text& path) {
    return EndsWithShortcutExtension(path) ? path : helpers::WithAscii(path, ".lnk");
}

helpers::Text WorkingFolderOf(const helpers::Text& programPath) {
    const std::size_t separator = programPath.rfind(helpers::kPathSeparator);
    return separator == helpers::Text::npos ? helpers::Text() : programPath.substr(0, separator);
}

bool StartsWithNegativeNumber(const helpers::Text& text) {
    std::size_t at = 0;
    while (at < text.size() && IsBlank(text[at])) ++at;
    if (at == text.size() || text[at] != '-') return false;
    // "-0", "-.0" and a lone "-" read as 0; any other digit of the number makes it negative.
    bool seenPoint = false;
    // "-0.05" is negative at its 5, while "-0.0.5" ends at the second point and reads as 0.
    for (++at; at < text.size(); ++at) {
        if (text[at] == '.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (!IsDigit(text[at])) break;
        if (text[at] != '0') return true;
    }
    return false;
}

void ApplyShortcutCommand(const helpers::Text& commandLine, ShortcutSystem& system) {
    if (commandLine.find(',') == helpers::Text::npos) return;
    // The quotes are gone before the split, so a comma inside them separates items too. Items
    // after the third are ignored.
    const std::vector<helpers::Text> items =
        helpers::SplitAt(helpers::WithoutDoubleQuotes(commandLine), ',');
    if (items.size() < 3) return;
    const helpers::Text shortcutPath = WithShortcutExtension(items[1]);
    const helpers::Text& program = items[2];
    // The folder is cut from the path as written and expanded by itself, so a program given as a
    // lone variable has no folder.
    if (StartsWithNegativeNumber(items[0]))
        system.DeleteShortcut(shortcutPath);
    else
        system.CreateShortcut(shortcutPath, system.ExpandEnvironment(program),
                              system.ExpandEnvironment(WorkingFolderOf(program)));
}

}  // namespace shortcut
