#pragma once

class QAction;
class QPoint;

namespace addressbook::window {

// The check menu `menuCheck` and the group menu `menuGroup` as the subsystems see them: the
// items they act on, and the group menu popping up.
class WindowMenus {
  public:
    virtual ~WindowMenus() = default;
    // `mCheck(1)` to `mCheck(3)`: check all, invert all, condition check.
    virtual QAction* checkMenuItem(int index) const = 0;
    // `mGroA(1)` and `mGroA(2)`: sort and honorific titles.
    virtual QAction* groupMenuPanelItem(int index) const = 0;
    // `mGro(0)` to `mGro(3)`: rename, bulk copy, bulk delete, refresh.
    virtual QAction* groupMenuItem(int index) const = 0;
    virtual void popUpGroupMenu(const QPoint& where) = 0;
};

}  // namespace addressbook::window
