#include "addressbook/window/ToolbarCommands.h"

#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QMenu>
#include <QToolButton>

#include "addressbook/printing/SettingsPage.h"
#include "addressbook/window/Form1.h"
#include "addressbook/window/HighlightShape.h"
#include "addressbook/window/PictureButton.h"
#include "addressbook/window/RecordEditing.h"
#include "addressbook/window/RecordList.h"
#include "platform/system/SystemShell.h"

namespace addressbook::window {
namespace {

// The close buttons 31 to 36 belong to the small panels 1 to 6.
constexpr int kFirstPanelCloseButton = 31;
constexpr int kConverterButton = 3;
constexpr int kSettingsBackButton = 4;

}  // namespace

ToolbarCommands::ToolbarCommands(Form1& form, platform::system::SystemShell& shell,
                                 RecordList& list, RecordEditing& editing)
    : form_(form), shell_(shell) {
    for (const auto& [index, button] : form_.commandButtons()) connectButton(index);
    addWindowCommands(list, editing);
    addSettingsPageCommands();
}

void ToolbarCommands::connectButton(int index) {
    PictureButton* button = form_.CommandOp(index);
    if (!button) return;
    connect(button, &PictureButton::released, this, &ToolbarCommands::RunCommand,
            Qt::UniqueConnection);
    connect(button, &PictureButton::hovered, this, [this, button] { ShowHighlight(*button); });
    button->installEventFilter(this);
}

void ToolbarCommands::addWindowCommands(RecordList& list, RecordEditing& editing) {
    setCommand(50, [this](Qt::MouseButton) { popUpAtPointer(*form_.menuCheck); });
    setCommand(20, [&editing](Qt::MouseButton) { editing.DeleteRecord(); });
    setCommand(8, [&editing](Qt::MouseButton) { editing.StartNewRecord(); });
    setCommand(9, [&editing](Qt::MouseButton) { editing.CopyRecordToClipboard(); });
    setCommand(10, [&editing](Qt::MouseButton) { editing.RegisterRecord(); });
    setCommand(23, [this, &list](Qt::MouseButton) {
        list.HideSmallPanels();
        popUpAtPointer(*form_.menuGroup);
    });
    setCommand(25,
               [&editing](Qt::MouseButton) { editing.CopyMemo(RecordEditing::MemoPlace::Top); });
    setCommand(26,
               [&editing](Qt::MouseButton) { editing.CopyMemo(RecordEditing::MemoPlace::Bottom); });
    for (int panel = 1; panel <= Form1::kSmallPanelCount; ++panel)
        setCommand(kFirstPanelCloseButton + panel - 1,
                   [this, panel](Qt::MouseButton) { form_.PictureGSubMenu(panel)->hide(); });
}

// The settings page reports its own two buttons; the page is shown and hidden from here.
void ToolbarCommands::addSettingsPageCommands() {
    printing::SettingsPage* page = form_.PictureLPO;
    if (!page) return;
    connect(page, &printing::SettingsPage::commandReleased, this, &ToolbarCommands::RunCommand);
    connect(page, &printing::SettingsPage::commandHovered, this, [this, page](int index) {
        if (QWidget* button = page->CommandOp(index)) ShowHighlight(*button);
    });
    for (int index : {kConverterButton, kSettingsBackButton})
        if (QWidget* button = page->CommandOp(index)) button->installEventFilter(this);
    setCommand(kConverterButton, [page](Qt::MouseButton) { page->LaunchConverter(); });
    setCommand(kSettingsBackButton, [page](Qt::MouseButton) { page->hide(); });
    setCommand(6, [page](Qt::MouseButton) {
        page->show();
        page->raise();
    });
}

void ToolbarCommands::RunCommand(int index, Qt::MouseButton button) {
    HideHighlight();
    // Companion programs named without a folder are found in the program folder.
    QDir::setCurrent(shell_.programFolder());
    auto found = commands_.find(index);
    if (found != commands_.end()) found->second(button);
}

void ToolbarCommands::setCommand(int index, Command command) {
    commands_[index] = std::move(command);
}

bool ToolbarCommands::hasCommand(int index) const { return commands_.contains(index); }

void ToolbarCommands::ShowHighlight(QWidget& button) {
    for (QWidget* surface = button.parentWidget(); surface; surface = surface->parentWidget()) {
        for (const auto& [index, shape] : form_.highlightShapes()) {
            if (shape->parentWidget() != surface) continue;
            if (current_ && current_ != shape) current_->hide();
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
    return QObject::eventFilter(watched, event);
}

void ToolbarCommands::popUpAtPointer(QMenu& menu) { menu.popup(QCursor::pos()); }

}  // namespace addressbook::window
