#pragma once

#include <QStringList>

#include "addressbook/finding/CheckMarks.h"
#include "addressbook/printing/FormPrintJobs.h"
#include "addressbook/printing/SettingsPage.h"
#include "addressbook/program/FormSettingsHost.h"
#include "addressbook/program/Lifecycle.h"
#include "addressbook/window/AddressBook.h"

namespace addressbook {

// The whole address book, and the one place where it is put together: the main window with its
// own behaviour, the subsystems that work on it (marking, the settings page, the companion
// launch), and start-up and shutdown, wired to the services the program runs with.
class AddressBookProgram {
  public:
    // The print jobs print on the system's printers unless `printDevices` names others.
    AddressBookProgram(platform::dialogs::Dialogs& dialogs, platform::system::SystemShell& shell,
                       const QStringList& arguments, const QString& lockFilePath,
                       printing::PrintDevices printDevices = {});

    StartUpResult StartUp() { return lifecycle_.StartUp(); }

    window::AddressBook& window() { return window_; }
    finding::CheckMarks& checkMarks() { return checkMarks_; }
    printing::SettingsPage& settingsPage() { return *settingsPage_; }
    printing::SettingsHost& settingsHost() { return settingsHost_; }
    Lifecycle& lifecycle() { return lifecycle_; }
    // The print jobs that the print page starts.
    window::PrintJobs& printJobs() { return printJobs_; }

  private:
    void addCommands();

    window::AddressBook window_;
    FormSettingsHost settingsHost_;
    // Owned by the form, which shows it over the window.
    printing::SettingsPage* settingsPage_;
    finding::CheckMarks checkMarks_;
    printing::FormPrintJobs printJobs_;
    Lifecycle lifecycle_;
};

}  // namespace addressbook
