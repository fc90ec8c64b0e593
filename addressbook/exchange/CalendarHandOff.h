#pragma once

#include <QString>

#include <chrono>

class QWidget;

namespace platform::messaging {
class MessageChannel;
}

namespace addressbook::window {
class HistoryBox;
class ToolbarCommands;
class WindowFront;
class WindowSurfaces;
struct AppContext;
}  // namespace addressbook::window

namespace addressbook::exchange {

// How long the hand-off waits for the calendar's window after starting it.
inline constexpr std::chrono::milliseconds kCalendarWindowWait = std::chrono::seconds(5);

// The calendar hand-off: the selection bar `PictureSelect` over the toolbar with its send
// button `CommandOp(27)` and close button `CommandOp(28)`, and the sending of the newest
// history entry to the calendar program or to the calendar window that asked for it.
class CalendarHandOff {
  public:
    CalendarHandOff(window::WindowSurfaces& surfaces, window::WindowFront& front,
                    const window::HistoryBox& history, const window::AppContext& context,
                    window::ToolbarCommands& toolbar, platform::messaging::MessageChannel& channel);

    QWidget* PictureSelect = nullptr;

    // Shows the bar for `requester`, the caption of the calendar window that asked, or for
    // the calendar program itself when it is empty.
    void OpenSelectionBar(const QString& requester);
    // Shows the bar for the window named in "pSelectCW.sys"; nothing without a name there.
    void OpenSelectionBarForAsker();
    // Writes "pSelect.sys" from the newest history entry and tells the calendar. With the right
    // button the bar stays open and the address book comes back to the front.
    void SendToCalendar(Qt::MouseButton button);

    // How long a started calendar has to show its window (kCalendarWindowWait unless changed).
    void setWindowWait(std::chrono::milliseconds wait) { windowWait_ = wait; }

  private:
    // Starts the calendar program and waits for its window; false, after telling the user,
    // when the window did not appear in time.
    bool startCalendar(const QString& program);
    bool askToSend();
    void deliver(const QString& caption, Qt::MouseButton button);
    bool offerWhenMissing(const QString& program);

    window::WindowSurfaces& surfaces_;
    window::WindowFront& front_;
    const window::HistoryBox& history_;
    const window::AppContext& context_;
    platform::messaging::MessageChannel& channel_;
    std::chrono::milliseconds windowWait_ = kCalendarWindowWait;
};

}  // namespace addressbook::exchange
