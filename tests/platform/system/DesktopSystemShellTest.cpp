/*
 * Checks the folders the shell reports, the programs it starts and the targets it hands to the
 * desktop. The fixtures point HOME and the XDG variables at temporary folders while a test runs.
 * Started programs run on their own, so they report through a file that WaitForFile polls for.
 * Opening is observed by registering a HandlerRecorder as the URL handler, which keeps real
 * applications from starting. That class has Q_OBJECT in a source file, hence the .moc include at
 * the end.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include "platform/system/DesktopSystemShell.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempFolder.h"

using platform::system::DesktopSystemShell;
using testsupport::TempFolder;

namespace {

// Points the home folder and the XDG configuration folder at a temporary folder.
class DesktopFolders : public ::testing::Test {
  protected:
    // Must stay ahead of the variables: homeVariable takes its path, and members are destroyed in
    // reverse order, so the variables go before the folder does.
    TempFolder home;
    ScopedVariable homeVariable{"HOME", QFile::encodeName(home.path())};
    // Given no value, so that the tests start from the .config default and not from the setting of
    // whoever runs them.
    ScopedVariable configVariable{"XDG_CONFIG_HOME"};
    DesktopSystemShell shell;
};

TEST_F(DesktopFolders, AppDataFolderIsXdgConfigHomeElseDotConfigAndIsCreated) {
    EXPECT_EQ(shell.appDataFolder(), home.file(".config"));
    EXPECT_TRUE(QFileInfo(home.file(".config")).isDir());
    {
        // A relative value is passed over as if none were set, as the XDG rules ask.
        ScopedVariable relative("XDG_CONFIG_HOME", "relative/config");
        EXPECT_EQ(shell.appDataFolder(), home.file(".config"));
    }
    ScopedVariable absolute("XDG_CONFIG_HOME", QFile::encodeName(home.file("設定/")));
    // The slash at the end of the variable's value is dropped from the result.
    EXPECT_EQ(shell.appDataFolder(), home.file("設定"));
    EXPECT_TRUE(QFileInfo(home.file("設定")).isDir());
}

TEST_F(DesktopFolders, DriveRootIsTheHomeFolderWithATrailingSeparator) {
    EXPECT_EQ(shell.driveRoot(), home.path() + u'/');
    // A home that already ends in a separator gets no second one: "/" must not become "//".
    ScopedVariable rootHome("HOME", "/");
    EXPECT_EQ(shell.driveRoot(), QStringLiteral("/"));
}

TEST_F(DesktopFolders, DesktopFolderFollowsTheUserDirectoriesAndIsCreatedWhenMissing) {
    // Makes sure the folder is not there yet, so that the check after the call proves its
    // creation.
    ASSERT_FALSE(QFileInfo::exists(home.file("Desktop")));
    EXPECT_EQ(shell.desktopFolder(), home.file("Desktop"));
    EXPECT_TRUE(QFileInfo(home.file("Desktop")).isDir());
    // The same shell object must notice this file, so the first answer may not be kept. It lies in
    // .config because XDG_CONFIG_HOME names no other folder here.
    home.write(".config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/デスクトップ\"\n");
    EXPECT_EQ(shell.desktopFolder(), home.file("デスクトップ"));
    EXPECT_TRUE(QFileInfo(home.file("デスクトップ")).isDir());
}

TEST(DesktopSystemShell, ProgramFolderIsTheFolderOfTheRunningExecutable) {
    // section(u'/', 0, -2) drops the last part of the path: "/a/b/test" gives "/a/b".
    EXPECT_EQ(DesktopSystemShell().programFolder(),
              QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2));
}

// Waits for a file that a started program writes whole (it renames it into place).
QByteArray WaitForFile(const QString& path) {
    // Gives up after 20 seconds. The result is then an empty array, so the caller's comparison
    // fails and the test does not hang.
    QDeadlineTimer deadline(20000);
    while (!QFileInfo::exists(path) && !deadline.hasExpired()) QThread::msleep(10);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DesktopSystemShell, StartsAProgramWithItsArgumentsUnchangedInTheWorkingFolder) {
    TempFolder folder;
    folder.makeFolder("作業");
    const QString work = folder.file("作業");
    // The word "sh" becomes $0 of the script, so "$@" holds just the three words after it. A shell
    // between the two programs would split or expand them. The output goes to out.tmp first,
    // because WaitForFile reads as soon as out.txt exists.
    const QStringList arguments{
        "-c",        R"({ pwd; printf '%s\n' "$@"; } > out.tmp && mv out.tmp out.txt)",
        "sh",        "two words",
        "$HOME;*|x", "日本語"};
    ASSERT_TRUE(DesktopSystemShell().startProgram("/bin/sh", arguments, work));
    EXPECT_EQ(QString::fromUtf8(WaitForFile(folder.file("作業/out.txt"))),
              work + "\ntwo words\n$HOME;*|x\n日本語\n");
}

TEST(DesktopSystemShell, ProgramNamedWithoutFolderIsTakenFromTheWorkingFolder) {
    TempFolder folder;
    folder.write("companion", "#!/bin/sh\necho \"$1\" > started.tmp && mv started.tmp started\n");
    // Without the execute permission the script could not be started by its name.
    QFile::setPermissions(folder.file("companion"), QFile::ReadOwner | QFile::ExeOwner);
    ASSERT_TRUE(DesktopSystemShell().startProgram("companion", {"kapp5"}, folder.path()));
    EXPECT_EQ(WaitForFile(folder.file("started")), "kapp5\n");
}

TEST(DesktopSystemShell, StartFailsForAMissingProgramOrWorkingFolder) {
    TempFolder folder;
    DesktopSystemShell shell;
    // Three separate causes: a bare name found nowhere, a full path to nothing, and a program
    // started in a folder that does not exist.
    EXPECT_FALSE(shell.startProgram("no-such-program-here", {}, folder.path()));
    EXPECT_FALSE(shell.startProgram(folder.file("missing"), {}, folder.path()));
    EXPECT_FALSE(shell.startProgram("/bin/true", {}, folder.file("missing")));
}

// Receives what QDesktopServices hands to the system for the registered schemes.
class HandlerRecorder : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> urls;
    // Called by name through the meta-object system, so it must stay invokable and match the
    // "open" given in SetUp; the compiler does not notice a mismatch.
    Q_INVOKABLE void open(const QUrl& url) { urls.append(url); }
};

class UrlHandler : public ::testing::Test {
  protected:
    static constexpr const char* kSchemes[] = {"file", "https", "mailto"};
    void SetUp() override {
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, &recorder, "open");
    }
    // The handlers belong to the whole process and point to recorder, so they have to go before
    // the fixture is destroyed.
    void TearDown() override {
        for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
    }
    HandlerRecorder recorder;
    DesktopSystemShell shell;
    // No web browser is registered, so that the HTML file goes to the handler too.
    TempFolder desktop;
    ScopedVariable config{"XDG_CONFIG_HOME", desktop.path().toUtf8()};
    ScopedVariable configDirs{"XDG_CONFIG_DIRS", desktop.path().toUtf8()};
    ScopedVariable data{"XDG_DATA_HOME", desktop.path().toUtf8()};
    ScopedVariable dataDirs{"XDG_DATA_DIRS", desktop.path().toUtf8()};
};

TEST_F(UrlHandler, LocalPathsOpenAsFilesAndAddressesAsUrls) {
    TempFolder folder;
    // In a URL, '#' and '?' would begin a fragment and a query; here they belong to the file name
    // and must survive.
    folder.write("表 #1?.csv", "a");
    folder.write("rupina.htm", "<html/>");
    const QString savedCurrent = QDir::currentPath();
    // The bare name rupina.htm is resolved against the current folder, which is shared by the
    // whole process.
    QDir::setCurrent(folder.path());

    const QString mail = QStringLiteral("mailto:?bcc=a@example.jp;b@example.jp");
    for (const QString& target : {folder.file("表 #1?.csv"), QStringLiteral("rupina.htm"),
                                  QStringLiteral("https://example.jp/a?b=1#c"), mail})
        EXPECT_TRUE(shell.openWithHandler(target)) << target.toStdString();
    // Put back before the ASSERT below, since a failed ASSERT leaves the test at once and would
    // keep the process in a temporary folder.
    QDir::setCurrent(savedCurrent);

    // Has to stop the test on a wrong count, because the lines below index the list.
    ASSERT_EQ(recorder.urls.size(), 4);
    EXPECT_EQ(recorder.urls[0], QUrl::fromLocalFile(folder.file("表 #1?.csv")));
    EXPECT_EQ(recorder.urls[1], QUrl::fromLocalFile(folder.file("rupina.htm")));
    EXPECT_EQ(recorder.urls[2].toString(), QStringLiteral("https://example.jp/a?b=1#c"));
    EXPECT_EQ(recorder.urls[3].toString(), mail);
}

TEST_F(UrlHandler, AnEmptyTargetOpensNothing) {
    EXPECT_FALSE(shell.openWithHandler(QString()));
    EXPECT_TRUE(recorder.urls.isEmpty());
}

}  // namespace

#include "DesktopSystemShellTest.moc"
