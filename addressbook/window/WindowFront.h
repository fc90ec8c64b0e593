#pragma once

#include <QString>

class QWidget;

namespace addressbook::window {

// The main window's caption, which companion programs find it by.
inline const QString kMainCaption = QStringLiteral("ルピナ[Kumohaneアプリ]");

// The main window as a whole: restoring it, bringing it to the front, the focus of its search
// box, and the hidden label a received key message is put into ("SEND" at rest).
class WindowFront {
  public:
    virtual ~WindowFront() = default;
    // Shows the window in its normal state (not minimised).
    virtual void restore() = 0;
    // Raises the window and makes it the active one.
    virtual void bringToFront() = 0;
    virtual void focusSearchBox() = 0;
    // True when `widget` lies on the main window rather than on a dialog or message box.
    virtual bool isOnWindow(const QWidget& widget) const = 0;
    virtual QString keyMessageLabel() const = 0;
    virtual void setKeyMessageLabel(const QString& text) = 0;
};

}  // namespace addressbook::window
