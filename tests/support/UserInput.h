#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

namespace testsupport {

// What a person does with the mouse and the keys, sent to a widget: mouse events as the window
// system's own (spontaneous), at `position` inside the widget or its centre; key presses with
// the shortcut check the system's keys get first.
void MouseClick(QWidget* target, Qt::MouseButton button = Qt::LeftButton,
                Qt::KeyboardModifiers modifiers = {}, QPoint position = {-1, -1});
// Press, release, press, double click, release.
void MouseDoubleClick(QWidget* target, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = {}, QPoint position = {-1, -1});
// A key pressed and released; `KeyClicks` types each character of a text so.
void KeyClick(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void KeyClicks(QWidget* target, const QString& text);
// Handles events for this long.
void Wait(int milliseconds);

}  // namespace testsupport
