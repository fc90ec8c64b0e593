#pragma once

#include <QStringList>

#include "addressbook/exchange/CompanionExchange.h"
#include "addressbook/finding/CheckMarks.h"
#include "addressbook/printing/SettingsPage.h"
#include "addressbook/program/FormSettingsHost.h"
#include "addressbook/program/Lifecycle.h"
#include "addressbook/window/AddressBook.h"
#include "platform/messaging/LocalSocketChannel.h"

namespace addressbook {

// The whole address book, and the one place where it is put together: the main window with its
// own behaviour, the subsystems that work on it (marking, the settings page, the companion
// launch), and start-up and shutdown, wired to the services the program runs with.
class AddressBookProgram {
  public:
    AddressBookProgram(platform::dialogs::Dialogs& dialogs, platform::system::SystemShell& shell,
                       const QStringList& arguments, const QString& lockFilePath);

    StartUpResult StartUp() { return lifecycle_.StartUp(); }

    window::AddressBook& window() { return window_; }
    finding::CheckMarks& checkMarks() { return checkMarks_; }
    printing::SettingsPage& settingsPage() { return *settingsPage_; }
    printing::SettingsHost& settingsHost() { return settingsHost_; }
    Lifecycle& lifecycle() { return lifecycle_; }
    exchange::CompanionExchange& exchange() { return exchange_; }

  private:
    void addCommands();
    void wireExchange(const QStringList& arguments);

    window::AddressBook window_;
    FormSettingsHost settingsHost_;
    // Owned by the form, which shows it over the window.
    printing::SettingsPage* settingsPage_;
    finding::CheckMarks checkMarks_;
    Lifecycle lifecycle_;
    // The key-message channel of the main window, in the user's runtime folder.
    platform::messaging::LocalSocketChannel channel_;
    exchange::CompanionExchange exchange_;
};

}  // namespace addressbook
