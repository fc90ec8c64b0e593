#pragma once

#include <QStringList>

#include <memory>

#include "addressbook/exchange/CompanionExchange.h"
#include "addressbook/finding/CheckMarks.h"
#include "addressbook/finding/ConditionCheck.h"
#include "addressbook/finding/KeywordSearch.h"
#include "addressbook/finding/RecordHistory.h"
#include "addressbook/finding/RecordSorter.h"
#include "addressbook/groups/GroupMaintenance.h"
#include "addressbook/mail/FieldLinks.h"
#include "addressbook/mail/RecordMail.h"
#include "addressbook/pictures/RecordPictures.h"
#include "addressbook/printing/FormPrintJobs.h"
#include "addressbook/printing/SettingsPage.h"
#include "addressbook/program/EarlyStart.h"
#include "addressbook/program/FormSettingsHost.h"
#include "addressbook/program/Lifecycle.h"
#include "addressbook/window/AddressBook.h"
#include "addressbook/window/Form1.h"
#include "platform/messaging/SystemMessageChannel.h"

namespace addressbook {

// The whole address book, and the one place where it is put together: the main window with its
// own behaviour, the subsystems that work on it (marking, the settings page, the companion
// launch), and start-up and shutdown, wired to the services the program runs with.
class AddressBookProgram {
  public:
    // Built on the start-up's steps that need no window (`early`, made before anything else so
    // that the start group's reading runs while the window is built; kept for the program's
    // life). The print jobs print on the system's printers unless `printDevices` names others.
    AddressBookProgram(std::unique_ptr<EarlyStart> early, platform::dialogs::Dialogs& dialogs,
                       platform::system::SystemShell& shell, const QStringList& arguments,
                       printing::PrintDevices printDevices = {});

    StartUpResult StartUp();

    window::AddressBook& window() { return window_; }
    finding::CheckMarks& checkMarks() { return checkMarks_; }
    finding::RecordSorter& sorter() { return sorter_; }
    finding::KeywordSearch& keywordSearch() { return keywordSearch_; }
    finding::RecordHistory& history() { return history_; }
    finding::ConditionCheck& conditionCheck() { return conditionCheck_; }
    printing::SettingsPage& settingsPage() { return *settingsPage_; }
    printing::SettingsHost& settingsHost() { return settingsHost_; }
    Lifecycle& lifecycle() { return lifecycle_; }
    groups::GroupMaintenance& groups() { return groups_; }
    pictures::RecordPictures& pictures() { return pictures_; }
    // The print jobs that the print page starts.
    window::PrintJobs& printJobs() { return printJobs_; }

    exchange::CompanionExchange& exchange() { return exchange_; }

  private:
    void addCommands();
    void addFinding();
    void addMailCommands();
    void connectLayout();
    void wireExchange(const QStringList& arguments);

    // First, so that it goes last: it holds the claim of the single running copy.
    std::unique_ptr<EarlyStart> early_;
    window::AddressBook window_;
    finding::RecordSorter sorter_;
    FormSettingsHost settingsHost_;
    // Owned by the form, which shows it over the window.
    printing::SettingsPage* settingsPage_;
    finding::CheckMarks checkMarks_;
    finding::KeywordSearch keywordSearch_;
    finding::RecordHistory history_;
    finding::ConditionCheck conditionCheck_;
    mail::RecordMail recordMail_;
    mail::FieldLinks fieldLinks_;
    groups::GroupMaintenance groups_;
    pictures::RecordPictures pictures_;
    printing::FormPrintJobs printJobs_;
    Lifecycle lifecycle_;
    // The key-message channel of the main window: window messages on Windows, local sockets in
    // the user's runtime folder on Linux.
    platform::messaging::SystemMessageChannel channel_;
    exchange::CompanionExchange exchange_;
};

}  // namespace addressbook
