#include "shortcut/DesktopEntry.h"

namespace shortcut {

namespace {

// A value of type string: backslash and control characters escaped.
std::string StringValue(const std::string& text) {
    std::string value;
    for (const char c : text) {
        switch (c) {
            case '\\':
                value += "\\\\";
                break;
            case '\n':
                value += "\\n";
                break;
            case '\r':
                value += "\\r";
                break;
            case '\t':
                value += "\\t";
                break;
            default:
                value += c;
        }
    }
    return value;
}

// The program as one quoted Exec argument: inside the quotes '"', '`', '$' and '\' take a
// backslash, and '%' is doubled so that it is no field code. The string escaping of the value
// comes on top (a backslash ends up as four).
std::string QuotedExecArgument(const std::string& program) {
    std::string quoted = "\"";
    for (const char c : program) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    return StringValue(quoted + "\"");
}

}  // namespace

std::string DesktopEntryText(const std::string& name, const std::string& program,
                             const std::string& workingFolder) {
    std::string text = "[Desktop Entry]\nType=Application\n";
    text += "Name=" + StringValue(name) + "\n";
    text += "Exec=" + QuotedExecArgument(program) + "\n";
    if (!workingFolder.empty()) text += "Path=" + StringValue(workingFolder) + "\n";
    return text;
}

}  // namespace shortcut
