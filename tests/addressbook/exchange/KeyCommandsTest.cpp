/*
 * Checks the two steps from a received text to a command without a window or a channel:
 * ParseKeyMessage turns the text into a key stroke, and FindKeyCommand looks up the command for
 * it.
 */
#include <gtest/gtest.h>

#include "addressbook/exchange/KeyCommands.h"

using namespace addressbook::exchange;

namespace {

// The underscore is required, while the numbers are read leniently: leading blanks are skipped,
// reading stops at the first other character, and no digits count as 0. Overlong numbers void the
// whole text, even 1234567890, which would fit into 32 bits.
TEST(KeyMessage, RowsOfTextsAndTheKeysTheyName) {
    const struct {
        QString text;
        std::optional<KeyStroke> expected;
    } rows[] = {
        {"123_1", KeyStroke{123, 1}},   {QString::fromUtf16(u"123_1\0", 6), KeyStroke{123, 1}},
        {" 70_ 2", KeyStroke{70, 2}},   {"122_4abc", KeyStroke{122, 4}},
        {"120_1_2", KeyStroke{120, 1}}, {"abc_1", KeyStroke{0, 1}},
        {"_", KeyStroke{0, 0}},         {"SEND", std::nullopt},
        {"1231", std::nullopt},         {"", std::nullopt},
        {"1234567890_1", std::nullopt}, {"123_99999999999", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(ParseKeyMessage(row.text), row.expected);
    }
}

// Key 122 names three different commands depending on the modifier, so the state is compared as a
// whole: Shift with Ctrl does not count as Shift.
TEST(KeyCommand, RunsOnlyForItsExactModifierState) {
    const struct {
        KeyStroke stroke;
        std::optional<KeyCommand> expected;
    } rows[] = {
        {{123, kShiftState}, KeyCommand::TakeIncomingRecord},
        {{122, kShiftState}, KeyCommand::OpenSelectionBar},
        {{122, kCtrlState}, KeyCommand::OpenSelectionBarForAsker},
        {{122, kAltState}, KeyCommand::ShowRequestedRecord},
        {{120, kShiftState}, KeyCommand::TakeLookupResult},
        {{70, kCtrlState}, KeyCommand::FocusSearchBox},
        {{123, kShiftState | kCtrlState}, std::nullopt},
        {{123, 0}, std::nullopt},
        {{120, kCtrlState}, std::nullopt},
        {{0, kShiftState}, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(KeyMessageText(row.stroke).toStdString());
        EXPECT_EQ(FindKeyCommand(row.stroke), row.expected);
    }
    EXPECT_EQ(KeyMessageText(KeyStrokeOf(KeyCommand::TakeIncomingRecord)), "123_1");
    EXPECT_EQ(KeyMessageText(KeyStrokeOf(KeyCommand::ShowRequestedRecord)), "122_4");
}

}  // namespace
