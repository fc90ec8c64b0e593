/*
 * Checks how one command line turns into calls on a ShortcutSystem. Calls feeds a line to
 * ApplyShortcutCommand with a recording system in place of a real one, so no file is touched and
 * the result is a list of strings. The line holds a number, a shortcut path and a program,
 * separated by commas: the number chooses between create and delete, the path may gain ".lnk", and
 * the program also yields the working folder.
 */
#include "shortcut/ShortcutCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shortcut {
namespace {

// Records the shortcuts asked for; "%ROOT%" expands to "/opt/root".
class RecordingShortcutSystem final : public ShortcutSystem {
  public:
    // Kept in call order, so an unexpected extra call also fails a comparison.
    std::vector<std::string> calls;

    helpers::Text ExpandEnvironment(const helpers::Text& text) const override {
        std::string expanded = text;
        // The 6 is the length of "%ROOT%". The loop ends because the replacement does not contain
        // the text searched for.
        for (std::size_t at; (at = expanded.find("%ROOT%")) != std::string::npos;)
            expanded.replace(at, 6, "/opt/root");
        return expanded;
    }
    void CreateShortcut(const helpers::Text& path, const helpers::Text& target,
                        const helpers::Text& folder) override {
        // The tests compare this wording exactly; an empty folder leaves a trailing space after
        // "in".
        calls.push_back("create " + path + " -> " + target + " in " + folder);
    }
    void DeleteShortcut(const helpers::Text& path) override { calls.push_back("delete " + path); }
};

// Uses a new system for each line, so the returned list holds that line's calls alone.
std::vector<std::string> Calls(const std::string& commandLine) {
    RecordingShortcutSystem system;
    ApplyShortcutCommand(commandLine, system);
    return system.calls;
}

using CallList = std::vector<std::string>;

TEST(ShortcutCommandTest, CommandLinesOfTheAddressBookCreateAndDelete) {
    EXPECT_EQ(Calls(R"(1,"/home/u/Desktop/Kumohaneアドレス２７.lnk","/opt/kumohane/rupina")"),
              CallList{"create /home/u/Desktop/Kumohaneアドレス２７.lnk -> /opt/kumohane/rupina in "
                       "/opt/kumohane"});
    EXPECT_EQ(Calls(R"(-1,"/home/u/Desktop/Kumohaneアドレス２７.lnk","/opt/kumohane/rupina")"),
              CallList{"delete /home/u/Desktop/Kumohaneアドレス２７.lnk"});
}

TEST(ShortcutCommandTest, QuotesAnywhereAreRemovedAndItemsAfterTheThirdIgnored) {
    // Without its quotes the line reads 1,/d/My App,/usr/bin/true,ignored,more, so an unpaired
    // quote neither hides a comma nor stays in the path.
    EXPECT_EQ(Calls(R"("1","/d/My "App,"/usr/bin/true",ignored,more)"),
              CallList{"create /d/My App.lnk -> /usr/bin/true in /usr/bin"});
}

TEST(ShortcutCommandTest, TargetAndFolderAreExpandedAfterTheFolderIsCut) {
    // The folder is first cut as "%ROOT%/bin" and then expanded, giving "/opt/root/bin".
    EXPECT_EQ(Calls("1,/d/T,%ROOT%/bin/app"),
              CallList{"create /d/T.lnk -> /opt/root/bin/app in /opt/root/bin"});
    // The folder is cut from the program path as written, so a variable holding the whole path
    // leaves no folder.
    EXPECT_EQ(Calls("1,/d/T,%ROOT%"), CallList{"create /d/T.lnk -> /opt/root in "});
}

TEST(ShortcutCommandTest, LinesWithoutCommaOrWithFewerThanThreeItemsDoNothing) {
    // A delete needs the third item as well, although its call does not use it; "," gives only two
    // items, both empty.
    for (const char* line : {"", "1", "1 /d/T /usr/bin/true", "1,/d/T", "-1,/d/T", ","})
        EXPECT_EQ(Calls(line), CallList{}) << line;
}

TEST(ShortcutCommandTest, ExtensionIsAppendedUnlessTheLastFourCharactersNarrowToLnk) {
    struct Case {
        const char* path;
        const char* shortcut;
    };
    // Narrowing changes width but not case: "．ｌｎｋ" counts as ".lnk", while "．ＬＮＫ" becomes ".LNK"
    // and so gets the ending added. "lnk" is too short to match.
    for (const Case& c : std::initializer_list<Case>{{"/d/Test", "/d/Test.lnk"},
                                                     {"/d/Test.lnk", "/d/Test.lnk"},
                                                     {"/d/Test.LNK", "/d/Test.LNK.lnk"},
                                                     {"/d/Test.Lnk", "/d/Test.Lnk.lnk"},
                                                     {"/d/Test．ｌｎｋ", "/d/Test．ｌｎｋ"},
                                                     {"/d/Test.ｌnｋ", "/d/Test.ｌnｋ"},
                                                     {"/d/Test．ＬＮＫ", "/d/Test．ＬＮＫ.lnk"},
                                                     {"lnk", "lnk.lnk"},
                                                     {"", ".lnk"}})
        EXPECT_EQ(Calls(std::string("-1,") + c.path + ",/p"),
                  CallList{std::string("delete ") + c.shortcut})
            << c.path;
}

TEST(ShortcutCommandTest, NumberBelowZeroDeletesAndAnythingElseCreates) {
    // Text without a usable number counts as not below zero, and so does negative zero, so these
    // lines create.
    for (const char* number : {"1", "0", "-0", "-0.0", "-.", "-", "+3", "  7", "abc", "", "１"})
        EXPECT_EQ(Calls(std::string(number) + ",/d/T,/p/a"),
                  CallList{"create /d/T.lnk -> /p/a in /p"})
            << number;
    // The fraction counts, so "-0.5" is not cut to zero; leading spaces and text after the number
    // are ignored.
    for (const char* number : {"-1", "-0.5", "-.5", "  -2", "-1abc", "-00.01"})
        EXPECT_EQ(Calls(std::string(number) + ",/d/T,/p/a"), CallList{"delete /d/T.lnk"}) << number;
}

TEST(ShortcutCommandTest, ProgramWithoutFolderGetsNoWorkingFolder) {
    // The cut is made at the last slash: "/true" leaves nothing before it, and "/usr/bin/" loses
    // only the slash.
    EXPECT_EQ(WorkingFolderOf("true"), "");
    EXPECT_EQ(WorkingFolderOf("/true"), "");
    EXPECT_EQ(WorkingFolderOf("/usr/bin/"), "/usr/bin");
}

}  // namespace
}  // namespace shortcut
