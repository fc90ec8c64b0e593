#pragma once

#include <QStringList>

#include "addressbook/window/AppContext.h"
#include "addressbook/window/DataFieldNames.h"
#include "addressbook/window/Form1.h"
#include "addressbook/window/GroupNamesBox.h"
#include "addressbook/window/GroupSelection.h"
#include "addressbook/window/RecordEditing.h"
#include "addressbook/window/RecordIntake.h"
#include "addressbook/window/RecordList.h"
#include "addressbook/window/SheetWheelScrolling.h"
#include "addressbook/window/ToolbarCommands.h"
#include "addressbook/window/VisibleList.h"
#include "addressbook/window/WindowLayout.h"

namespace addressbook::window {

// The main window: the form and the classes that carry its own behaviour (group box, record
// list, record editing, toolbar, field names, layout), on the services the program runs with. The
// subsystems above it work on it through these classes.
class AddressBook {
  public:
    AddressBook(platform::dialogs::Dialogs& dialogs, platform::system::SystemShell& shell,
                const QStringList& arguments, const QString& lockFilePath);

    AppContext& context() { return context_; }
    Form1& form() { return form_; }
    // The form's faces, for the subsystems that work on the window without its controls.
    RecordOnScreen& recordOnScreen() { return form_; }
    HistoryBox& history() { return form_; }
    WindowFront& front() { return form_; }
    WindowSurfaces& surfaces() { return form_; }
    RecordIntake& intake() { return intake_; }
    RecordFileChanges& recordFileChanges() { return intake_; }
    RecordOpening& recordOpening() { return intake_; }
    RecordPictureFrame& pictureFrame() { return form_; }
    TitleBoxes& titleBoxes() { return form_; }
    GroupBox& groupBox() { return form_; }
    SearchRow& searchRow() { return form_; }
    RecordLists& lists() { return form_; }
    SmallPanels& smallPanels() { return form_; }
    WindowMenus& menus() { return form_; }
    // Where the last address label was drawn.
    SheetPosition& sheetPosition() { return form_.sheetPosition; }
    // The history box `ComboRireki`, whose entries and choices the history keeps.
    QComboBox& historyComboBox() { return *form_.ComboRireki; }
    // The records the print page chose for the print jobs and companion programs.
    PrintSelection& printSelection() { return printSelection_; }
    RecordList& recordList() { return list_; }
    VisibleList& visibleList() { return visibleList_; }
    RecordEditing& editing() { return editing_; }
    GroupSelection& groupSelection() { return selection_; }
    GroupNamesBox& groupNames() { return groupNames_; }
    DataFieldNames& dataFieldNames() { return dataFieldNames_; }
    ToolbarCommands& toolbar() { return toolbar_; }
    WindowLayout& layout() { return layout_; }

  private:
    AppContext context_;
    Form1 form_;
    RecordList list_;
    VisibleList visibleList_;
    RecordEditing editing_;
    GroupSelection selection_;
    GroupNamesBox groupNames_;
    DataFieldNames dataFieldNames_;
    ToolbarCommands toolbar_;
    WindowLayout layout_;
    SheetWheelScrolling wheel_;
    WindowRecordIntake intake_{list_, editing_};
    PrintSelection printSelection_ = PrintSelection::ShownRecord;
};

}  // namespace addressbook::window
