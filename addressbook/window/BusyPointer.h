#pragma once

class QWidget;

namespace addressbook::window {

// Shows the busy pointer over the main window while it lives. Operations that walk a list by
// selecting its entries show it, and the list's reaction then leaves the history alone.
class BusyPointer {
  public:
    explicit BusyPointer(QWidget& form);
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

    static bool Shown(const QWidget& form);

  private:
    QWidget& form_;
    bool wasShown_;
};

}  // namespace addressbook::window
