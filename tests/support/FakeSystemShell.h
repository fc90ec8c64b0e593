#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/system/SystemShell.h"

namespace testsupport {

// One call of SystemShell::startProgram.
struct StartedProgram {
    QString program;
    QStringList arguments;
    QString workingFolder;

    friend bool operator==(const StartedProgram&, const StartedProgram&) = default;
};

// A SystemShell for tests: its folders lie under a root folder the test owns (usually a
// TempFolder) and it starts and opens nothing, recording each request instead.
//
//   TempFolder temp;
//   FakeSystemShell shell(temp.path());
//   ... run the code under test with `shell` ...
//   EXPECT_EQ(shell.started, (QList<StartedProgram>{{"kibune", {"1", ...}, shell.program}}));
//   EXPECT_EQ(shell.opened, QStringList{"mailto:?bcc=a@example.jp"});
class FakeSystemShell : public platform::system::SystemShell {
  public:
    // Creates root/program (root/program/<programName> when one is given, so that two
    // programs on one root get work folders of their own), root/appdata, root/desktop and
    // root/drive; the drive root is root/drive/ with its trailing separator, as the interface
    // gives it.
    explicit FakeSystemShell(const QString& root, const QString& programName = QString());

    // The folders the shell returns; a test may point them elsewhere.
    QString program;
    QString appData;
    QString desktop;
    QString drive;

    // Every request, oldest first.
    QList<StartedProgram> started;
    QStringList opened;

    // What startProgram and openWithHandler answer (a failed start, a missing handler).
    bool startSucceeds = true;
    bool openSucceeds = true;

    QString programFolder() const override { return program; }
    QString appDataFolder() const override { return appData; }
    QString desktopFolder() const override { return desktop; }
    QString driveRoot() const override { return drive; }
    bool startProgram(const QString& programName, const QStringList& arguments,
                      const QString& workingFolder) override;
    bool openWithHandler(const QString& target) override;
};

}  // namespace testsupport
