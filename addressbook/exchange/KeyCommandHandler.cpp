/*
 * Runs key commands from two sources: keys pressed in the main window and text messages from
 * companion programs. Both are brought to the same pair of key code and modifier state and meet in
 * OnKeyCommand, which looks the pair up and calls the part that does the work. Its result tells
 * the event filter whether to swallow the key.
 */
#include "addressbook/exchange/KeyCommandHandler.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "addressbook/exchange/CalendarHandOff.h"
#include "addressbook/exchange/IncomingData.h"
#include "addressbook/exchange/KeyCommands.h"
#include "addressbook/window/WindowFront.h"

namespace addressbook::exchange {
namespace {

// The key codes of the keys that have commands.
int KeyCodeOf(int qtKey) {
    // These numbers have to agree with the table behind FindKeyCommand; a key added only there
    // would work by message but not from the keyboard.
    switch (qtKey) {
        case Qt::Key_F12:
            return 123;
        case Qt::Key_F11:
            return 122;
        case Qt::Key_F9:
            return 120;
        case Qt::Key_F:
            return 70;
        default:
            return 0;
    }
}

// Shift with Ctrl gives 1 | 2 = 3, which no command has, so the key goes on to the control.
int ModifierStateOf(Qt::KeyboardModifiers modifiers) {
    return (modifiers.testFlag(Qt::ShiftModifier) ? kShiftState : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? kCtrlState : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? kAltState : 0);
}

}  // namespace

KeyCommandHandler::KeyCommandHandler(window::WindowFront& front, IncomingData& incoming,
                                     CalendarHandOff& calendar)
    : front_(front), incoming_(incoming), calendar_(calendar) {
    // The filter sits on the application object, which therefore has to exist before this handler
    // is made.
    qApp->installEventFilter(this);
}

KeyCommandHandler::~KeyCommandHandler() { qApp->removeEventFilter(this); }

bool KeyCommandHandler::OnKeyCommand(int keyCode, int shift) {
    const std::optional<KeyCommand> command = FindKeyCommand({keyCode, shift});
    if (!command) return false;
    switch (*command) {
        case KeyCommand::TakeIncomingRecord:
            incoming_.TakeIncomingRecord();
            break;
        case KeyCommand::OpenSelectionBar:
            calendar_.OpenSelectionBar(QString());
            break;
        case KeyCommand::OpenSelectionBarForAsker:
            calendar_.OpenSelectionBarForAsker();
            break;
        case KeyCommand::ShowRequestedRecord:
            incoming_.ShowRequestedRecord();
            break;
        case KeyCommand::TakeLookupResult:
            incoming_.TakeLookupResult();
            break;
        case KeyCommand::FocusSearchBox:
            front_.focusSearchBox();
            break;
    }
    return true;
}

void KeyCommandHandler::OnKeyMessage(const QString& text) {
    if (const std::optional<KeyStroke> stroke = ParseKeyMessage(text))
        OnKeyCommand(stroke->keyCode, stroke->shift);
}

bool KeyCommandHandler::eventFilter(QObject* watched, QEvent* event) {
    // An application filter also sees events for objects that are not widgets, such as native
    // window objects; dropping those makes the cast below valid.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    // Keys of other windows (a message box, a dialog) are theirs.
    if (!front_.isOnWindow(*static_cast<QWidget*>(watched))) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = KeyCodeOf(key->key());
    return code != 0 && OnKeyCommand(code, ModifierStateOf(key->modifiers()));
}

}  // namespace addressbook::exchange
