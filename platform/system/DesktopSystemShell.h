#pragma once

#include "platform/system/SystemShell.h"

namespace platform::system {

// The shell services of the system the program runs on: a freedesktop system
// (DesktopSystemShell.cpp) or Windows (DesktopSystemShellWindows.cpp). On a freedesktop system
// folders are read from the environment at each call, so a test can point HOME and
// XDG_CONFIG_HOME at temporary folders.
class DesktopSystemShell final : public SystemShell {
  public:
    // The folder of the running executable.
    QString programFolder() const override;
    // Windows: the user's roaming application-data folder. Elsewhere: $XDG_CONFIG_HOME when it
    // is an absolute path, else ~/.config; created when missing, as callers rely on it existing.
    QString appDataFolder() const override;
    // Windows: the user's desktop folder. Elsewhere: the desktop folder as the XDG user
    // directories name it (~/Desktop by default), created when it is missing.
    QString desktopFolder() const override;
    // Windows: the drive root of the program folder, its first three characters ("C:/").
    // Elsewhere the home folder with a trailing "/": there is no drive letter, so
    // "kumopath.txt" and the default data root live in the home folder.
    QString driveRoot() const override;

    // Starts the program with the arguments passed as they are (no shell), in a normal window,
    // and does not wait. A program named without a folder is taken from the working folder
    // when it is there, as companion programs lie beside the suite; otherwise it is looked up
    // on PATH.
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder) override;
    // An existing file or a text without a URL scheme opens as a local file (relative to the
    // current folder); a text with a scheme ("https:", "mailto:", ...) opens as that URL. An
    // HTML file opens in the desktop's web browser when one is registered (WebBrowser).
    bool openWithHandler(const QString& target) override;
};

}  // namespace platform::system
