#pragma once

#include <QString>

#include "platform/dialogs/Dialogs.h"
#include "platform/system/SystemShell.h"

namespace addressbook::exchange {

// Asks whether a missing program is to be installed and opens the maker's home page on Yes.
void OfferInstallation(platform::system::SystemShell& shell, platform::dialogs::Dialogs& dialogs,
                       const platform::dialogs::Message& offer);

// Makes the program folder current and starts the converter there without an argument; when it
// is missing, offers its installation and opens the maker's home page on Yes.
void LaunchConverter(platform::system::SystemShell& shell, platform::dialogs::Dialogs& dialogs,
                     const QString& caption);

}  // namespace addressbook::exchange
