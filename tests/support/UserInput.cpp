/*
 * Builds Qt mouse and key events for one widget and delivers them synchronously, so their effects
 * are there when a call returns. Mouse events are first marked spontaneous and passed to the
 * application's notify; key events go through sendEvent unmarked. Clicks and typing share one
 * sender each, and those send the events in the order a real device would. Wait() is for what
 * happens later, such as timers and posted events.
 */
#include "tests/support/UserInput.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <initializer_list>

// The one class Qt lets mark an event as the window system's (its test library's hook): a
// press that gives the focus, for one, acts only so.
class QSpontaneKeyEvent {
  public:
    static void setSpontaneous(QEvent* event) { event->setSpontaneous(); }
};

namespace testsupport {
namespace {

void SendAsFromSystem(QWidget* target, QEvent& event) {
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(target, &event);
}

void SendMouse(QWidget* target, std::initializer_list<QEvent::Type> types, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers, QPoint position) {
    // The position (-1, -1) stands for the centre: in a widget of 100 by 20 that is (50, 10).
    const QPointF inside =
        position == QPoint(-1, -1) ? QRectF(target->rect()).center() : QPointF(position);
    const QPointF global = target->mapToGlobal(inside);
    for (const QEvent::Type type : types) {
        // The last button argument is the set still held after the event, so a release reports
        // none. The target must outlive the whole sequence, as each event is handled before the
        // next is built.
        QMouseEvent event(type, inside, global, button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : button, modifiers);
        SendAsFromSystem(target, event);
    }
}

// The text a key types: its character for the keys of letters, digits and signs.
QString KeyText(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return QStringLiteral("\r");
    if (key == Qt::Key_Tab) return QStringLiteral("\t");
    if (key == Qt::Key_Backspace) return QStringLiteral("\b");
    // Between space and tilde Qt's key codes equal the character codes: Key_A is 0x41, which gives
    // "A" with Shift and "a" without. Keys outside that range, such as arrows, type no text.
    if (key < Qt::Key_Space || key > Qt::Key_AsciiTilde) return QString();
    const QChar character(key);
    return modifiers & Qt::ShiftModifier ? QString(character) : QString(character.toLower());
}

void SendKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QApplication::sendEvent(target, &event);
    }
}

}  // namespace

void MouseClick(QWidget* target, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                QPoint position) {
    SendMouse(target, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}, button, modifiers,
              position);
}

void MouseDoubleClick(QWidget* target, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                      QPoint position) {
    SendMouse(target,
              {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
               QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease},
              button, modifiers, position);
}

void KeyClick(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    SendKey(target, key, modifiers, KeyText(key, modifiers));
}

void KeyClicks(QWidget* target, const QString& text) {
    for (const QChar character : text) {
        const QChar upper = character.toUpper();
        // ASCII characters map to the key of their capital, so "a" becomes Key_A; others, such as
        // U+3042, get Key_unknown and are carried by the text alone. The text keeps the original
        // case and no Shift is reported.
        const auto key = upper.unicode() < 0x80 ? Qt::Key(upper.unicode()) : Qt::Key_unknown;
        SendKey(target, key, Qt::NoModifier, QString(character));
    }
}

// processEvents returns once nothing is pending, so the loop calls it again until the time is up.
// Zero handles no events; a negative time never expires.
void Wait(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(deadline.remainingTime()));
}

}  // namespace testsupport
