/*
 * Keeps each shortcut as a desktop entry file and expands variables from the process environment.
 * Creating and deleting both turn the ".lnk" path into the entry's path through DesktopEntryPath,
 * so a deletion finds what a creation wrote. No state is held between calls.
 */
#include "shortcut/LinuxShortcutSystem.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "helpers/LinuxFiles.h"
#include "shortcut/DesktopEntry.h"

namespace shortcut {

namespace {

constexpr std::string_view kDesktopExtension = ".desktop";

// An empty name counts as unknown, so "%%" and "${}" stay as written.
const char* VariableValue(const std::string& name) {
    return name.empty() ? nullptr : std::getenv(name.c_str());
}

}  // namespace

// Goes through the text once and appends values without scanning them again, so a variable inside
// a value is not expanded. A "${" or "%" that is never closed is copied as it is, and a variable
// set to nothing disappears.
helpers::Text LinuxShortcutSystem::ExpandEnvironment(const helpers::Text& text) const {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text.compare(at, 2, "${") == 0) {
            const std::size_t close = text.find('}', at + 2);
            if (close != std::string::npos) {
                const char* value = VariableValue(text.substr(at + 2, close - at - 2));
                out += value ? std::string(value) : text.substr(at, close + 1 - at);
                at = close + 1;
                continue;
            }
        } else if (text[at] == '%') {
            const std::size_t close = text.find('%', at + 1);
            if (close != std::string::npos) {
                const char* value = VariableValue(text.substr(at + 1, close - at - 1));
                // An unknown %NAME% stays as written, and its closing '%' may open the next one,
                // as on Windows.
                out += value ? std::string(value) : text.substr(at, close - at);
                // With only B set, "%A%B%" first yields "%A" and goes on at the second "%", which
                // then opens "%B%".
                at = value ? close + 1 : close;
                continue;
            }
        }
        out += text[at++];
    }
    return out;
}

std::string DesktopEntryPath(const std::string& shortcutPath) {
    // Counts characters, not bytes: a full-width letter takes three bytes in UTF-8, so cutting
    // four bytes could split one.
    return shortcutPath.substr(0, helpers::StartOfLastCharacters(shortcutPath, 4)) +
           std::string(kDesktopExtension);
}

void LinuxShortcutSystem::CreateShortcut(const helpers::Text& shortcutPath,
                                         const helpers::Text& target,
                                         const helpers::Text& workingFolder) {
    const std::string entryPath = DesktopEntryPath(shortcutPath);
    const std::size_t nameStart = entryPath.rfind('/') + 1;  // npos + 1 is 0
    // The entry shows the file's name without folder or extension: "/d/Memo.desktop" has 15 bytes,
    // and 15 - 8 - 3 leaves the 4 of "Memo".
    const std::string name =
        entryPath.substr(nameStart, entryPath.size() - kDesktopExtension.size() - nameStart);
    // Desktops start only entries that are executable.
    helpers::ReplaceFile(entryPath, DesktopEntryText(name, target, workingFolder), 0755);
}

void LinuxShortcutSystem::DeleteShortcut(const helpers::Text& shortcutPath) {
    ::unlink(DesktopEntryPath(shortcutPath).c_str());
}

std::unique_ptr<ShortcutSystem> UserShortcutSystem() {
    return std::make_unique<LinuxShortcutSystem>();
}

}  // namespace shortcut
