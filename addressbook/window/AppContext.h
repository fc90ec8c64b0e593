#pragma once

#include <QString>
#include <QStringList>

namespace platform::dialogs {
class Dialogs;
}
namespace platform::system {
class SystemShell;
}

namespace addressbook::window {

// The services of the address book and the values fixed once during start-up, shared by the
// classes that carry the window's behaviour.
struct AppContext {
    platform::dialogs::Dialogs& dialogs;
    platform::system::SystemShell& shell;
    // The command line after the program name.
    QStringList arguments;

    // Fixed during start-up.
    QString workFolder;
    QString dataRoot;
    QString settingsFilePath;
};

}  // namespace addressbook::window
