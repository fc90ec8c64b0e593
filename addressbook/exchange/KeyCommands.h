#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace addressbook::exchange {

// The modifier states of a key command; a command runs only for its exact state.
inline constexpr int kShiftState = 1;
inline constexpr int kCtrlState = 2;
inline constexpr int kAltState = 4;

// A key and its modifier state, as a key press or a key message names it.
struct KeyStroke {
    int keyCode = 0;
    int shift = 0;

    friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// The commands the main window runs for keys and key messages.
enum class KeyCommand {
    TakeIncomingRecord,        // Shift+F12, "123_1"
    OpenSelectionBar,          // Shift+F11, "122_1": no requesting window
    OpenSelectionBarForAsker,  // Ctrl+F11, "122_2": for the window named in "pSelectCW.sys"
    ShowRequestedRecord,       // Alt+F11, "122_4": the record named in "pSelectCWreq.sys"
    TakeLookupResult,          // Shift+F9, "120_1"
    FocusSearchBox,            // Ctrl+F, "70_2"
};

// The command of a key in exactly that modifier state; nothing for any other key or state
// (Ctrl+Shift+F12 runs nothing).
std::optional<KeyCommand> FindKeyCommand(KeyStroke stroke);

// The key stroke that runs a command.
KeyStroke KeyStrokeOf(KeyCommand command);

// The text of a key message: the key code, "_" and the modifier state ("123_1").
QString KeyMessageText(KeyStroke stroke);

// Reads a received key message. The code is the number before the first "_", the state the
// number after it; each is the value of the digits at the start of its part (leading blanks
// skipped, anything after the digits, such as the closing NUL, ignored; no digits give 0).
// Nothing for the text "SEND" that the receiving label holds at rest, for a text without "_"
// and for a number too large for a key.
std::optional<KeyStroke> ParseKeyMessage(QStringView text);

}  // namespace addressbook::exchange
