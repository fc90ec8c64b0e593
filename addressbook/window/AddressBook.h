#pragma once

#include <QStringList>

#include "addressbook/window/AppContext.h"
#include "addressbook/window/DataFieldNames.h"
#include "addressbook/window/Form1.h"
#include "addressbook/window/FormSettingsHost.h"
#include "addressbook/window/GroupNamesBox.h"
#include "addressbook/window/GroupSelection.h"
#include "addressbook/window/Lifecycle.h"
#include "addressbook/window/RecordEditing.h"
#include "addressbook/window/RecordList.h"
#include "addressbook/window/ToolbarCommands.h"

namespace addressbook::window {

// The address book program: the main form and the classes that carry its behaviour, wired
// to the services it runs with.
class AddressBook {
  public:
    AddressBook(platform::dialogs::Dialogs& dialogs, platform::system::SystemShell& shell,
                const QStringList& arguments, const QString& lockFilePath);

    StartUpResult StartUp() { return lifecycle_.StartUp(); }

    AppContext& context() { return context_; }
    Form1& form() { return form_; }
    RecordList& recordList() { return list_; }
    RecordEditing& editing() { return editing_; }
    GroupSelection& groupSelection() { return selection_; }
    GroupNamesBox& groupNames() { return groupNames_; }
    Lifecycle& lifecycle() { return lifecycle_; }
    printing::SettingsPage& settingsPage() { return *settingsPage_; }
    printing::SettingsHost& settingsHost() { return settingsHost_; }
    DataFieldNames& dataFieldNames() { return dataFieldNames_; }
    ToolbarCommands& toolbar() { return toolbar_; }

  private:
    AppContext context_;
    Form1 form_;
    RecordList list_;
    RecordEditing editing_;
    GroupSelection selection_;
    GroupNamesBox groupNames_;
    FormSettingsHost settingsHost_;
    // Owned by the form, which shows it over the window.
    printing::SettingsPage* settingsPage_;
    DataFieldNames dataFieldNames_;
    Lifecycle lifecycle_;
    // Created last: it connects the buttons of every surface, the settings page included.
    ToolbarCommands toolbar_;
};

}  // namespace addressbook::window
