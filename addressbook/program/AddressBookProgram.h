#pragma once

#include <QStringList>

#include "addressbook/finding/CheckMarks.h"
#include "addressbook/window/AddressBook.h"

namespace addressbook {

// The whole address book: the main window with its behaviour and the subsystems that work on
// it (marking), wired to the services the program runs with.
class AddressBookProgram {
  public:
    AddressBookProgram(platform::dialogs::Dialogs& dialogs, platform::system::SystemShell& shell,
                       const QStringList& arguments, const QString& lockFilePath);

    window::StartUpResult StartUp() { return window_.StartUp(); }

    window::AddressBook& window() { return window_; }
    finding::CheckMarks& checkMarks() { return checkMarks_; }

  private:
    window::AddressBook window_;
    finding::CheckMarks checkMarks_;
};

}  // namespace addressbook
