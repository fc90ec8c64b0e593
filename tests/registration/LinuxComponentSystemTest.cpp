#include "registration/LinuxComponentSystem.h"

#include <gtest/gtest.h>

#include <QFile>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "registration/ComponentRegistration.h"
#include "tests/support/TempFolder.h"

namespace registration {
namespace {

constexpr const char* kValues =
    "registry/HKEY_LOCAL_MACHINE/SOFTWARE/Microsoft/Windows/CurrentVersion/SharedDLLs/values";

// The helper on Linux over a temporary registry folder, with PATH pointing at a folder that may
// hold a recording "regsvr32".
class LinuxComponentSystemTest : public ::testing::Test {
  protected:
    LinuxComponentSystemTest() {
        temp.makeFolder("bin");
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        ::setenv("PATH", Path("bin").c_str(), 1);
    }
    ~LinuxComponentSystemTest() override { ::setenv("PATH", savedPath.c_str(), 1); }

    std::string Path(const char* relative) const { return temp.file(relative).toStdString(); }

    // A "regsvr32" that writes its arguments, one a line, to "bin/regsvr32.log".
    void InstallRecordingTool() const {
        temp.write(
            "bin/regsvr32",
            "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.part\" && /bin/mv \"$0.part\" \"$0.log\"\n");
        QFile::setPermissions(temp.file("bin/regsvr32"), QFile::ReadOwner | QFile::ExeOwner);
    }

    // What the recording tool was started with; it runs on its own, so this waits for it.
    std::string ToolArguments() const {
        for (int tries = 0; tries < 200 && !QFile::exists(temp.file("bin/regsvr32.log")); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return Read("bin/regsvr32.log");
    }

    std::string Read(const char* relative) const { return temp.read(relative).toStdString(); }

    void Run(const std::string& commandLine) {
        LinuxComponentSystem system(Path("registry"), Path("regsvr32.txt"));
        RunComponentRegistration(commandLine, system);
    }

    testsupport::TempFolder temp;
    std::string savedPath;
};

TEST_F(LinuxComponentSystemTest, NewFileRunTwiceLeavesTheCountAtThree) {
    temp.write("lib/viewer.exe", "x");
    Run(Path("lib/viewer.exe"));
    EXPECT_EQ(Read(kValues), "\"" + Path("lib/viewer.exe") + "\"=dword:00000002\n");
    Run(Path("lib/viewer.exe"));
    EXPECT_EQ(Read(kValues), "\"" + Path("lib/viewer.exe") + "\"=dword:00000003\n");
}

TEST_F(LinuxComponentSystemTest, RegsvrOnPathGetsTheQuotedPathAsOneArgument) {
    InstallRecordingTool();
    temp.write("My Lib/grid.OCX", "x");
    Run("\"" + Path("My Lib/grid.OCX") + "\"");
    EXPECT_EQ(ToolArguments(), "/s\n" + Path("My Lib/grid.OCX") + "\n");
    EXPECT_EQ(Read(kValues), "\"" + Path("My Lib/grid.OCX") + "\"=dword:00000002\n");
}

TEST_F(LinuxComponentSystemTest, SwitchFileDropsTheSilentFlag) {
    InstallRecordingTool();
    temp.write("regsvr32.txt", "");
    temp.write("lib/a.dll", "x");
    Run(Path("lib/a.dll"));
    EXPECT_EQ(ToolArguments(), Path("lib/a.dll") + "\n");
}

TEST_F(LinuxComponentSystemTest, WithoutRegsvrOnPathTheCountIsStillRaised) {
    temp.write("lib/a.dll", "x");
    Run(Path("lib/a.dll"));
    EXPECT_EQ(Read(kValues), "\"" + Path("lib/a.dll") + "\"=dword:00000002\n");
}

TEST_F(LinuxComponentSystemTest, MissingFileOrFolderCreatesNoRegistry) {
    temp.makeFolder("lib");
    Run(Path("lib/missing.dll"));
    Run(Path("lib"));
    Run("");
    EXPECT_FALSE(QFile::exists(temp.file("registry")));
}

}  // namespace
}  // namespace registration
