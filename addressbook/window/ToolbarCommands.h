#pragma once

#include <QObject>

#include <functional>
#include <map>

class QMenu;
class QWidget;

namespace platform::system {
class SystemShell;
}

namespace addressbook::window {

class Form1;
class HighlightShape;
class RecordEditing;
class RecordList;

// The dispatcher of the command-button array `CommandOp`: the release of any mouse button over
// a button runs its command, and the button under the pointer is tinted by the highlight shape
// of the surface that carries it.
class ToolbarCommands : public QObject {
    Q_OBJECT
  public:
    // A command receives the mouse button that was released.
    using Command = std::function<void(Qt::MouseButton)>;

    // Connects every button of the form's array and the commands of the main window, the
    // record editor and the small panels.
    ToolbarCommands(Form1& form, platform::system::SystemShell& shell, RecordList& list,
                    RecordEditing& editing);

    // The reaction to the release of a mouse button pressed on `CommandOp(index)`. An index
    // without a command does nothing.
    void RunCommand(int index, Qt::MouseButton button);

    // Gives an index its command; the subsystems that own a command's action register it here.
    void setCommand(int index, Command command);
    bool hasCommand(int index) const;

    // Tints a button with the highlight shape of its surface (the nearest surface above it
    // that carries a shape), hiding the shape shown before.
    void ShowHighlight(QWidget& button);
    void HideHighlight();
    // The shape shown at the moment, nullptr when none is.
    HighlightShape* currentHighlight() const { return current_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void connectButton(int index);
    void addWindowCommands(RecordList& list, RecordEditing& editing);
    // Opens a pop-up menu of the form at the pointer.
    static void popUpAtPointer(QMenu& menu);

    Form1& form_;
    platform::system::SystemShell& shell_;
    std::map<int, Command> commands_;
    HighlightShape* current_ = nullptr;
};

}  // namespace addressbook::window
