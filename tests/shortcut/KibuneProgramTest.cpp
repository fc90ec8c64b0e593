/*
 * Starts the built program as a child process and judges it from outside, by its exit status and
 * the desktop entries in a temporary folder. RunKibune uses no shell, so quotes and spaces reach
 * the program as written. The tests compare the entry's bytes after a create and the folder's
 * listing after a delete or an unusable line.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QDir>
#include <QFile>

#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

// Runs the built kibune with the arguments and returns its exit status (-1 when it did not end
// normally).
int RunKibune(std::vector<std::string> arguments) {
    std::string program = KIBUNE_PROGRAM;
    // These pointers refer into program and arguments, so neither may change before the spawn; the
    // null added last ends the list.
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    // A child killed by a signal also gives -1, so a crash cannot pass for exit status 0.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

class KibuneProgramTest : public ::testing::Test {
  protected:
    std::string Dir() const { return temp.path().toStdString(); }
    QStringList Files() const { return QDir(temp.path()).entryList(QDir::Files); }
    testsupport::TempFolder temp;
};

TEST_F(KibuneProgramTest, CreatesAndDeletesTheEntryFromTheAddressBooksOneArgument) {
    const std::string shortcut = "\"" + Dir() + "/Test\",\"/usr/bin/true\"";
    ASSERT_EQ(RunKibune({"1," + shortcut}), 0);
    EXPECT_EQ(temp.read("Test.desktop"),
              QByteArray("[Desktop Entry]\nType=Application\nName=Test\nExec=\"/usr/bin/true\"\n"
                         "Path=/usr/bin\n"));
    EXPECT_TRUE(QFile::permissions(temp.file("Test.desktop")) & QFile::ExeOwner);

    ASSERT_EQ(RunKibune({"-1," + shortcut}), 0);
    EXPECT_EQ(Files(), QStringList{});
}

TEST_F(KibuneProgramTest, ArgumentsSplitAtSpacesAreJoinedAgain) {
    // Joined by single spaces, the three pieces name the shortcut "Kumohane アドレス２７.lnk" and the
    // program "/opt/my app/rupina".
    ASSERT_EQ(
        RunKibune({"1,\"" + Dir() + "/Kumohane", "アドレス２７.lnk\",\"/opt/my", "app/rupina\""}),
        0);
    EXPECT_EQ(temp.read("Kumohane アドレス２７.desktop"),
              QByteArray("[Desktop Entry]\nType=Application\nName=Kumohane アドレス２７\n"
                         "Exec=\"/opt/my app/rupina\"\nPath=/opt/my app\n"));
}

TEST_F(KibuneProgramTest, EndsQuietlyOnLinesItCannotUse) {
    // In order: no argument, no comma, only two items, a delete without an entry, and a folder
    // that does not exist.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{},
                                               {"1 " + Dir() + "/Test /usr/bin/true"},
                                               {"1," + Dir() + "/Test"},
                                               {"-1," + Dir() + "/Test,/usr/bin/true"},
                                               {"1," + Dir() + "/missing/Test,/usr/bin/true"}})
        EXPECT_EQ(RunKibune(arguments), 0);
    // AllEntries lists folders too, so creating "missing" would fail here.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
}

}  // namespace
