/*
 * Runs the function registered for a command button when a mouse button is released on it, and
 * keeps the button under the pointer tinted. Buttons and commands are joined only by their index:
 * connectButton wires a button's signals, setCommand fills the map, and RunCommand looks the index
 * up at each release. The two can therefore be set up in either order. At most one tint is
 * tracked, in current_, which ShowHighlight sets and HideHighlight clears.
 */
#include "addressbook/window/ToolbarCommands.h"

#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QMenu>

#include "addressbook/window/Form1.h"
#include "addressbook/window/HighlightShape.h"
#include "addressbook/window/PictureButton.h"
#include "addressbook/window/RecordEditing.h"
#include "addressbook/window/RecordList.h"
#include "platform/system/SystemShell.h"

namespace addressbook::window {
namespace {

namespace button = design::button;

}  // namespace

ToolbarCommands::ToolbarCommands(Form1& form, platform::system::SystemShell& shell,
                                 RecordList& list, RecordEditing& editing)
    : form_(form), shell_(shell) {
    for (const auto& [index, button] : form_.commandButtons()) connectButton(index);
    // The subsystems build the buttons of their pages and panels later.
    connect(&form_, &Form1::commandButtonCreated, this, &ToolbarCommands::connectButton);
    addWindowCommands(list, editing);
}

void ToolbarCommands::connectButton(int index) {
    PictureButton* button = form_.CommandOp(index);
    if (!button) return;
    // The unique connection keeps a button that is connected twice from running its command twice
    // for one release.
    connect(button, &PictureButton::released, this, &ToolbarCommands::RunCommand,
            Qt::UniqueConnection);
    connect(button, &PictureButton::hovered, this, [this, button] { ShowHighlight(*button); });
    button->installEventFilter(this);
}

// The lambdas refer to the objects behind `list` and `editing`, which must therefore outlive this
// dispatcher.
void ToolbarCommands::addWindowCommands(RecordList& list, RecordEditing& editing) {
    setCommand(button::kCheckMenu, [this](Qt::MouseButton) { popUpAtPointer(*form_.menuCheck); });
    setCommand(button::kDelete, [&editing](Qt::MouseButton) { editing.DeleteRecord(); });
    setCommand(button::kClear, [&editing](Qt::MouseButton) { editing.StartNewRecord(); });
    setCommand(button::kCopy, [&editing](Qt::MouseButton) { editing.CopyRecordToClipboard(); });
    setCommand(button::kSave, [&editing](Qt::MouseButton) { editing.RegisterRecord(); });
    setCommand(button::kGroupMenu, [this, &list](Qt::MouseButton) {
        list.HideSmallPanels();
        popUpAtPointer(*form_.menuGroup);
    });
    setCommand(button::kMemoToTop,
               [&editing](Qt::MouseButton) { editing.CopyMemo(RecordEditing::MemoPlace::Top); });
    setCommand(button::kMemoToBottom,
               [&editing](Qt::MouseButton) { editing.CopyMemo(RecordEditing::MemoPlace::Bottom); });
    // The close buttons must have consecutive indexes in panel order: panel 1 has
    // kFirstPanelClose, panel 3 has kFirstPanelClose + 2. Each lambda keeps its own copy of the
    // panel number.
    for (int panel = 1; panel <= Form1::kSmallPanelCount; ++panel)
        setCommand(button::kFirstPanelClose + panel - 1,
                   [this, panel](Qt::MouseButton) { form_.PictureGSubMenu(panel)->hide(); });
}

void ToolbarCommands::RunCommand(int index, Qt::MouseButton button) {
    HideHighlight();
    // Companion programs named without a folder are found in the program folder.
    QDir::setCurrent(shell_.programFolder());
    auto found = commands_.find(index);
    if (found != commands_.end()) found->second(button);
}

void ToolbarCommands::setCommand(int index, Command command) {
    // A later registration for the same index replaces the earlier command.
    commands_[index] = std::move(command);
}

bool ToolbarCommands::hasCommand(int index) const { return commands_.contains(index); }

void ToolbarCommands::ShowHighlight(QWidget& button) {
    // Climbs from the button's parent outward and stops at the first widget that is the parent of
    // a highlight shape. If there is none, the current tint stays as it is.
    for (QWidget* surface = button.parentWidget(); surface; surface = surface->parentWidget()) {
        for (const auto& [index, shape] : form_.highlightShapes()) {
            if (shape->parentWidget() != surface) continue;
            if (current_ && current_ != shape) current_->hide();
            // The button may lie deeper than the surface, so its corner is mapped: at (10, 5) in a
            // panel at (100, 40) it gives (110, 45).
            shape->setGeometry(QRect(button.mapTo(surface, QPoint(0, 0)), button.size()));
            shape->raise();
            shape->show();
            current_ = shape;
            return;
        }
    }
}

void ToolbarCommands::HideHighlight() {
    if (current_) current_->hide();
    current_ = nullptr;
}

bool ToolbarCommands::eventFilter(QObject* watched, QEvent* event) {
    // Whatever the pointer moves on to after a button (the surface, a field, a title bar), the
    // tint of that button goes.
    if (event->type() == QEvent::Leave) HideHighlight();
    // The event is passed on, so the button still handles its own Leave.
    return QObject::eventFilter(watched, event);
}

void ToolbarCommands::popUpAtPointer(QMenu& menu) { menu.popup(QCursor::pos()); }

}  // namespace addressbook::window
