#pragma once

#include <QStringList>

#include <memory>

class QComboBox;

#include "addressbook/window/AppContext.h"
#include "addressbook/window/DataFieldNames.h"
#include "addressbook/window/GroupBox.h"
#include "addressbook/window/GroupNamesBox.h"
#include "addressbook/window/GroupSelection.h"
#include "addressbook/window/HistoryBox.h"
#include "addressbook/window/PrintJobs.h"
#include "addressbook/window/PrintSelection.h"
#include "addressbook/window/RecordEditing.h"
#include "addressbook/window/RecordIntake.h"
#include "addressbook/window/RecordList.h"
#include "addressbook/window/RecordLists.h"
#include "addressbook/window/RecordOnScreen.h"
#include "addressbook/window/RecordPictureFrame.h"
#include "addressbook/window/SearchRow.h"
#include "addressbook/window/SheetWheelScrolling.h"
#include "addressbook/window/SmallPanels.h"
#include "addressbook/window/TitleBoxes.h"
#include "addressbook/window/ToolbarCommands.h"
#include "addressbook/window/VisibleList.h"
#include "addressbook/window/WindowFront.h"
#include "addressbook/window/WindowLayout.h"
#include "addressbook/window/WindowMenus.h"
#include "addressbook/window/WindowSurfaces.h"

namespace addressbook::window {

class Form1;

// The main window: the form and the classes that carry its own behaviour (group box, record
// list, record editing, toolbar, field names, layout), on the services the program runs with. The
// subsystems above it work on it through these classes.
class AddressBook {
  public:
    AddressBook(platform::dialogs::Dialogs& dialogs, platform::system::SystemShell& shell,
                const QStringList& arguments);
    ~AddressBook();

    AppContext& context() { return context_; }
    Form1& form();
    // The form's faces, for the subsystems that work on the window without its controls.
    RecordOnScreen& recordOnScreen();
    HistoryBox& history();
    WindowFront& front();
    WindowSurfaces& surfaces();
    RecordIntake& intake() { return intake_; }
    RecordFileChanges& recordFileChanges() { return intake_; }
    RecordOpening& recordOpening() { return intake_; }
    RecordPictureFrame& pictureFrame();
    TitleBoxes& titleBoxes();
    GroupBox& groupBox();
    SearchRow& searchRow();
    RecordLists& lists();
    SmallPanels& smallPanels();
    WindowMenus& menus();
    // Where the last address label was drawn.
    SheetPosition& sheetPosition();
    // The history box `ComboRireki`, whose entries and choices the history keeps.
    QComboBox& historyComboBox();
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
    std::unique_ptr<Form1> form_;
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
