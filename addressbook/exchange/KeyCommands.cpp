/*
 * Keeps the one table that ties key strokes to commands and converts strokes to and from the text
 * of a key message. A received text is parsed into a stroke and then looked up; for sending, a
 * command is turned back into its stroke and that into text.
 */
#include "addressbook/exchange/KeyCommands.h"

namespace addressbook::exchange {
namespace {

constexpr int kF9 = 120;
constexpr int kF11 = 122;
constexpr int kF12 = 123;
constexpr int kKeyF = 70;

struct KeyCommandRow {
    KeyStroke stroke;
    KeyCommand command;
};
// Searched in both directions with the first match winning, so a stroke or command entered twice
// would hide its later row.
constexpr KeyCommandRow kKeyCommands[] = {
    {{kF12, kShiftState}, KeyCommand::TakeIncomingRecord},
    {{kF11, kShiftState}, KeyCommand::OpenSelectionBar},
    {{kF11, kCtrlState}, KeyCommand::OpenSelectionBarForAsker},
    {{kF11, kAltState}, KeyCommand::ShowRequestedRecord},
    {{kF9, kShiftState}, KeyCommand::TakeLookupResult},
    {{kKeyF, kCtrlState}, KeyCommand::FocusSearchBox},
};

// Larger numbers name no key; nine digits always fit an int.
constexpr int kMaxDigits = 9;

// Skips leading blanks and stops at the first character that is no digit: " 12x" gives 12, and a
// part without digits gives 0, not nothing.
std::optional<int> LeadingDigits(QStringView part) {
    qsizetype i = 0;
    while (i < part.size() && (part[i] == u' ' || part[i] == u'\t')) ++i;
    int value = 0;
    for (int digits = 0; i < part.size() && part[i] >= u'0' && part[i] <= u'9'; ++i, ++digits) {
        // Refuses a tenth digit before it is multiplied in, so `value` cannot overflow.
        if (digits == kMaxDigits) return std::nullopt;
        value = value * 10 + (part[i].unicode() - u'0');
    }
    return value;
}

}  // namespace

std::optional<KeyCommand> FindKeyCommand(KeyStroke stroke) {
    for (const KeyCommandRow& row : kKeyCommands)
        if (row.stroke == stroke) return row.command;
    return std::nullopt;
}

KeyStroke KeyStrokeOf(KeyCommand command) {
    for (const KeyCommandRow& row : kKeyCommands)
        if (row.command == command) return row.stroke;
    return {};
}

QString KeyMessageText(KeyStroke stroke) {
    return QString::number(stroke.keyCode) + u'_' + QString::number(stroke.shift);
}

// "123_1" becomes {123, 1}. Only the first underscore separates, and "_1" gives {0, 1}, which no
// row has.
std::optional<KeyStroke> ParseKeyMessage(QStringView text) {
    if (text == u"SEND") return std::nullopt;
    const qsizetype separator = text.indexOf(u'_');
    if (separator < 0) return std::nullopt;
    const std::optional<int> keyCode = LeadingDigits(text.left(separator));
    const std::optional<int> shift = LeadingDigits(text.mid(separator + 1));
    if (!keyCode || !shift) return std::nullopt;
    return KeyStroke{*keyCode, *shift};
}

}  // namespace addressbook::exchange
