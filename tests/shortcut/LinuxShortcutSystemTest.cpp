/*
 * Checks how shortcuts become desktop entry files on Linux: variables are expanded, the entry's
 * text is built, and its file name is derived from the .lnk path. The text and path functions are
 * tested alone first, then through CreateShortcut and DeleteShortcut on a temporary folder. Both
 * calls take the .lnk path and must map it to the same .desktop file, or a delete would miss what
 * a create wrote.
 */
#include "shortcut/LinuxShortcutSystem.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstdlib>

#include "shortcut/DesktopEntry.h"
#include "tests/support/TempFolder.h"

namespace shortcut {
namespace {

TEST(LinuxShortcutSystemTest, BothVariableFormsExpandAndUnknownOnesStay) {
    ::setenv("KIBUNE_TEST_ROOT", "/opt/r", 1);
    ::setenv("KIBUNE_TEST_EMPTY", "", 1);
    ::unsetenv("KIBUNE_TEST_UNSET");
    struct Case {
        const char* text;
        const char* expanded;
    };
    // An unknown name keeps its text, and its closing percent sign may open the next name: in the
    // fifth case "%KIBUNE_TEST_UNSET" stays and "%KIBUNE_TEST_ROOT%" after it becomes "/opt/r".
    for (const Case& c : std::initializer_list<Case>{
             {"${KIBUNE_TEST_ROOT}/bin/a", "/opt/r/bin/a"},
             {"%KIBUNE_TEST_ROOT%/bin/a", "/opt/r/bin/a"},
             {"a%KIBUNE_TEST_EMPTY%b${KIBUNE_TEST_EMPTY}c", "abc"},
             {"${KIBUNE_TEST_UNSET}/%KIBUNE_TEST_UNSET%",
              "${KIBUNE_TEST_UNSET}/%KIBUNE_TEST_UNSET%"},
             {"%KIBUNE_TEST_UNSET%KIBUNE_TEST_ROOT%", "%KIBUNE_TEST_UNSET/opt/r"},
             {"100% %% ${} ${KIBUNE_TEST_ROOT", "100% %% ${} ${KIBUNE_TEST_ROOT"},
         })
        EXPECT_EQ(LinuxShortcutSystem().ExpandEnvironment(c.text), c.expanded) << c.text;
}

TEST(LinuxShortcutSystemTest, DesktopEntryQuotesTheProgramAsTheEntryRulesAsk) {
    EXPECT_EQ(DesktopEntryText("Test", "/usr/bin/true", "/usr/bin"),
              "[Desktop Entry]\nType=Application\nName=Test\nExec=\"/usr/bin/true\"\n"
              "Path=/usr/bin\n");
    // Exec is escaped twice, once for the quoted argument and once for the entry's string value: a
    // quote gets two backslashes before it, and one backslash becomes four. A percent sign is
    // doubled, while Name only doubles its backslash.
    EXPECT_EQ(DesktopEntryText("A\\B", R"(/opt/my "app"/$x`y`\z%u)", "/opt/my \"app\""),
              "[Desktop Entry]\nType=Application\nName=A\\\\B\n"
              R"(Exec="/opt/my \\"app\\"/\\$x\\`y\\`\\\\z%%u")"
              "\nPath=/opt/my \"app\"\n");
    // An empty folder leaves out the Path line altogether.
    EXPECT_EQ(DesktopEntryText("T", "true", ""),
              "[Desktop Entry]\nType=Application\nName=T\nExec=\"true\"\n");
}

TEST(LinuxShortcutSystemTest, EntrySitsBesideTheLnkNameWithDesktopInPlaceOfIt) {
    EXPECT_EQ(DesktopEntryPath("/d/Kumohaneアドレス２７.lnk"), "/d/Kumohaneアドレス２７.desktop");
    // Only the last ending is replaced, so the inner ".LNK" stays part of the name.
    EXPECT_EQ(DesktopEntryPath("/d/Test.LNK.lnk"), "/d/Test.LNK.desktop");
    EXPECT_EQ(DesktopEntryPath("/d/Test．ｌｎｋ"), "/d/Test.desktop");
}

TEST(LinuxShortcutSystemTest, CreateWritesAnExecutableEntryAndReplacesAnOldOne) {
    testsupport::TempFolder temp;
    temp.write("Test.desktop", "old");
    LinuxShortcutSystem system;
    system.CreateShortcut(temp.file("Test.lnk").toStdString(), "/usr/bin/true", "/usr/bin");
    EXPECT_EQ(temp.read("Test.desktop"), QByteArray("[Desktop Entry]\nType=Application\nName=Test\n"
                                                    "Exec=\"/usr/bin/true\"\nPath=/usr/bin\n"));
    EXPECT_TRUE(QFile::permissions(temp.file("Test.desktop")) & QFile::ExeOwner);
    // The .lnk path serves only to derive the name; no file is made under it.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files), QStringList{"Test.desktop"});

    system.DeleteShortcut(temp.file("Test.lnk").toStdString());
    EXPECT_FALSE(QFile::exists(temp.file("Test.desktop")));
}

TEST(LinuxShortcutSystemTest, MissingFolderOrShortcutIsPassedOver) {
    testsupport::TempFolder temp;
    LinuxShortcutSystem system;
    // The missing parent folder must not be created, which the empty listing below proves.
    system.CreateShortcut(temp.file("missing/Test.lnk").toStdString(), "/usr/bin/true", "/usr/bin");
    system.DeleteShortcut(temp.file("Test.lnk").toStdString());
    EXPECT_TRUE(QDir(temp.path()).isEmpty());
}

}  // namespace
}  // namespace shortcut
