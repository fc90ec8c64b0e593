#pragma once

#include <QString>

#include <memory>

#include "addressbook/program/AddressBookProgram.h"
#include "bench/BenchServices.h"

namespace bench {

// The address book started on the shell's folders and shown (offscreen), its single-instance
// lock at `lockFilePath`; a start that fails ends the benchmark program with its reason.
std::unique_ptr<addressbook::AddressBookProgram> StartAddressBook(
    platform::system::SystemShell& shell, AnsweringDialogs& dialogs, const QString& lockFilePath);

}  // namespace bench
