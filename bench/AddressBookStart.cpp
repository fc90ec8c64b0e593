/*
 * Builds the address book with its early start on the shell and lock file, runs its start-up and
 * shows its form; any result but Running ends the process with the last dialog message.
 */
#include "bench/AddressBookStart.h"

namespace bench {

std::unique_ptr<addressbook::AddressBookProgram> StartAddressBook(
    platform::system::SystemShell& shell, AnsweringDialogs& dialogs, const QString& lockFilePath) {
    auto program = std::make_unique<addressbook::AddressBookProgram>(
        std::make_unique<addressbook::EarlyStart>(shell, lockFilePath), dialogs, shell,
        QStringList());
    if (program->StartUp() != addressbook::StartUpResult::Running)
        FailSetUp(QStringLiteral("the address book did not start: ") + dialogs.lastMessage());
    program->window().form().show();
    return program;
}

}  // namespace bench
