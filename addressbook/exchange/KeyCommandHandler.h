#pragma once

#include <QObject>
#include <QString>

namespace addressbook::window {
class WindowFront;
}

namespace addressbook::exchange {

class CalendarHandOff;
class IncomingData;

// The main window's key commands. It sees every key pressed in the main window before the
// controls do, and runs a command only for its exact modifier state; a key that runs a
// command goes no further. Companion programs reach the same commands by key messages.
class KeyCommandHandler : public QObject {
    Q_OBJECT
  public:
    KeyCommandHandler(window::WindowFront& front, IncomingData& incoming,
                      CalendarHandOff& calendar);
    ~KeyCommandHandler() override;

    // Runs the command of a key code and modifier state (1 Shift, 2 Ctrl, 4 Alt). True when
    // there was one.
    bool OnKeyCommand(int keyCode, int shift);
    // Runs the command a received key message names ("123_1"); the text "SEND" of the
    // receiving label at rest, and any text that names no command, do nothing.
    void OnKeyMessage(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    window::WindowFront& front_;
    IncomingData& incoming_;
    CalendarHandOff& calendar_;
};

}  // namespace addressbook::exchange
