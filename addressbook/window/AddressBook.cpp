/*
 * Builds the parts of the main window, wires them together and hands them out by reference. Many
 * accessors here return the same form under a narrower interface, so a change made through one
 * face shows through the others. The references are valid only while this object lives.
 */
#include "addressbook/window/AddressBook.h"

#include "addressbook/window/Form1.h"

namespace addressbook::window {

// Members are built in the order of their declaration, so a part must be declared after those it
// takes: editing needs the list and the visible list, selection needs editing. The three empty
// values are the paths that the start-up fills in later.
AddressBook::AddressBook(platform::dialogs::Dialogs& dialogs, platform::system::SystemShell& shell,
                         const QStringList& arguments)
    : context_{dialogs, shell, arguments, {}, {}, {}},
      form_(std::make_unique<Form1>()),
      list_(*form_, context_),
      visibleList_(*form_, *form_),
      editing_(*form_, context_, list_, visibleList_),
      selection_(*form_, context_, list_, editing_),
      groupNames_(*form_, context_, selection_),
      dataFieldNames_(*form_, dialogs),
      toolbar_(*form_, shell, list_, editing_),
      layout_(*form_),
      wheel_(*form_) {
    QObject::connect(&editing_, &RecordEditing::fieldFocused, &layout_,
                     &WindowLayout::ScrollIntoView);
}

AddressBook::~AddressBook() = default;

Form1& AddressBook::form() { return *form_; }
RecordOnScreen& AddressBook::recordOnScreen() { return *form_; }
HistoryBox& AddressBook::history() { return *form_; }
WindowFront& AddressBook::front() { return *form_; }
WindowSurfaces& AddressBook::surfaces() { return *form_; }
RecordPictureFrame& AddressBook::pictureFrame() { return *form_; }
TitleBoxes& AddressBook::titleBoxes() { return *form_; }
GroupBox& AddressBook::groupBox() { return *form_; }
SearchRow& AddressBook::searchRow() { return *form_; }
RecordLists& AddressBook::lists() { return *form_; }
SmallPanels& AddressBook::smallPanels() { return *form_; }
WindowMenus& AddressBook::menus() { return *form_; }
SheetPosition& AddressBook::sheetPosition() { return form_->sheetPosition; }
QComboBox& AddressBook::historyComboBox() { return *form_->ComboRireki; }

}  // namespace addressbook::window
