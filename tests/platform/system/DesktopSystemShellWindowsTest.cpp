/*
 * Checks the Windows side of the shell: the folders it reports and the programs it starts. A
 * started program runs on its own, so its effect is a folder it creates, which WaitForFolder polls
 * for.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include "platform/system/DesktopSystemShell.h"
#include "tests/support/TempFolder.h"

using platform::system::DesktopSystemShell;
using testsupport::TempFolder;

namespace {

bool WaitForFolder(const QString& path) {
    // Polls every 10 ms for up to 20 seconds; the last look at the path decides the result, so a
    // timeout returns false.
    QDeadlineTimer deadline(20000);
    while (!QFileInfo(path).isDir() && !deadline.hasExpired()) QThread::msleep(10);
    return QFileInfo(path).isDir();
}

TEST(DesktopSystemShellOnWindows, FoldersAreTheShellsAndTheDriveRootOfTheProgram) {
    DesktopSystemShell shell;
    EXPECT_EQ(shell.programFolder(), QCoreApplication::applicationDirPath());
    // The first three characters of the program folder: its drive root ("C:/").
    EXPECT_EQ(shell.driveRoot(), shell.programFolder().left(3));
    EXPECT_TRUE(shell.driveRoot().endsWith(QStringLiteral(":/")));
    for (const QString& folder : {shell.appDataFolder(), shell.desktopFolder()}) {
        EXPECT_TRUE(QDir::isAbsolutePath(folder)) << folder.toStdString();
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
        // Paths come back with forward slashes, which the left(3) and endsWith checks in this test
        // also count on.
        EXPECT_FALSE(folder.contains(u'\\')) << folder.toStdString();
    }
    EXPECT_TRUE(shell.appDataFolder().endsWith(QStringLiteral("/AppData/Roaming")));
}

TEST(DesktopSystemShellOnWindows, StartsAProgramWithItsArgumentsInTheWorkingFolder) {
    TempFolder folder;
    folder.makeFolder(QStringLiteral("作業"));
    // A word with a blank and Japanese letters reaches the program as one argument.
    ASSERT_TRUE(DesktopSystemShell().startProgram(
        QStringLiteral("cmd.exe"), {"/c", "mkdir", "山田 太郎"}, folder.file("作業")));
    // Had the argument been split at the blank, mkdir would have made two folders, "山田" and "太郎",
    // and this one would never appear.
    EXPECT_TRUE(WaitForFolder(folder.file("作業/山田 太郎")));
}

TEST(DesktopSystemShellOnWindows, StartFailsForAMissingProgramOrWorkingFolder) {
    TempFolder folder;
    DesktopSystemShell shell;
    EXPECT_FALSE(shell.startProgram("no-such-program-here.exe", {}, folder.path()));
    EXPECT_FALSE(shell.startProgram(folder.file("missing.exe"), {}, folder.path()));
    // cmd.exe can be found, so it is the missing working folder that makes this start fail.
    EXPECT_FALSE(shell.startProgram("cmd.exe", {"/c", "exit"}, folder.file("missing")));
}

}  // namespace
