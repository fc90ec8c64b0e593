#pragma once

#include <QString>
#include <QStringList>

namespace platform::system {

// The operating-system services the programs use: folders, starting programs and the
// document handler. Production uses DesktopSystemShell; tests give temporary folders and
// record what was started.
class SystemShell {
  public:
    virtual ~SystemShell() = default;

    // Folder of the running executable, without a trailing separator.
    virtual QString programFolder() const = 0;
    // The current user's roaming application-data folder, without a trailing separator.
    virtual QString appDataFolder() const = 0;
    // The current user's desktop folder, without a trailing separator.
    virtual QString desktopFolder() const = 0;
    // The root where "kumopath.txt" is looked up and the default data root, with a trailing
    // separator.
    virtual QString driveRoot() const = 0;

    // Starts a program with its arguments and does not wait. False when it cannot be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments,
                              const QString& workingFolder) = 0;
    // Opens a document, web address or mail link with the system's handler.
    virtual bool openWithHandler(const QString& target) = 0;
};

// The file name of one of the suite's or its companions' programs, from its base name
// ("kibune" is "kibune.exe" on Windows and "kibune" elsewhere).
QString ProgramFileName(const QString& baseName);

// Appends a name to a folder with exactly one separator between them.
QString JoinPath(const QString& folder, const QString& name);

// Splits a command line into the program and its arguments by the system's rules: the rules of
// the Windows command line on Windows; elsewhere words separated by blanks, where double quotes
// group a word and a tripled quote stands for one quote. No shell is involved.
QStringList SplitCommandLine(const QString& commandLine);

// True when `path` names a file that can be started as a program by its permissions. Windows
// tells programs by their name's ending instead, so there this is always false.
bool IsExecutableFile(const QString& path);

}  // namespace platform::system
