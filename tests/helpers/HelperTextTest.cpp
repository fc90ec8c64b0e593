/*
 * Pins down how a command line is cut into program and arguments, how argv is joined back into one
 * line, and how endings are counted and compared in UTF-8 text. The tests call free functions and
 * share no state.
 */
#include "helpers/HelperText.h"

#include <gtest/gtest.h>

#include <array>

namespace helpers {
namespace {

TEST(HelperTextTest, ArgumentsOfCommandLineSkipTheProgramName) {
    struct Case {
        const char* commandLine;
        const char* arguments;
    };
    const char* const program = R"(C:\Program Files\K\kibune.exe)";
    // An unquoted path with spaces is skipped whole only when it matches the program, ignoring
    // case, and a space or the end follows. With "kibune.exe2" it does not match, so the cut falls
    // at the first space, inside "Program Files".
    for (const Case& c : std::initializer_list<Case>{
             {R"("C:\Program Files\K\kibune.exe" 1,"a b","c")", R"(1,"a b","c")"},
             {R"(C:\Program Files\K\kibune.exe -1,"a b","c")", R"(-1,"a b","c")"},
             {R"(c:\program files\k\KIBUNE.EXE)", ""},
             {R"(C:\Program Files\K\kibune.exe2 x)", "Files\\K\\kibune.exe2 x"},
             {R"(kibune.exe   -1,x,y )", R"(-1,x,y )"},
             {R"("C:\x y\hatori.exe")", ""},
             {"hatori.exe", ""},
             {R"("C:\x"y.exe z)", "z"},
             {"", ""},
         })
        EXPECT_EQ(ArgumentsOfCommandLine(c.commandLine, program), c.arguments) << c.commandLine;
}

TEST(HelperTextTest, ProgramCommandLineJoinsTheArgumentsWithSingleSpaces) {
    // The shell split one quoted path at its space; joining argv[1] and argv[2] restores it.
    std::array<char*, 4> argv{const_cast<char*>("kibune"), const_cast<char*>("1,\"/d/My"),
                              const_cast<char*>("App\",/p"), nullptr};
    EXPECT_EQ(ProgramCommandLine(3, argv.data()), "1,\"/d/My App\",/p");
    EXPECT_EQ(ProgramCommandLine(1, argv.data()), "");
}

TEST(HelperTextTest, LastCharactersCountUtf8CodePoints) {
    const Text text = "Kumohaneアドレス２７.lnk";
    EXPECT_EQ(text.substr(StartOfLastCharacters(text, 4)), ".lnk");
    EXPECT_EQ(CodePointsFrom(text, StartOfLastCharacters(text, 7)), U"ス２７.lnk");
    const Text fullWidth = "x．ｌｎｋ";
    EXPECT_EQ(CodePointsFrom(fullWidth, StartOfLastCharacters(fullWidth, 4)), U"．ｌｎｋ");
    EXPECT_EQ(StartOfLastCharacters("ab", 4), 0u);
    // A cut-off sequence is kept, each stray byte as its own code point.
    EXPECT_EQ(CodePointsFrom("a\xE3\x82", 0), U"a\xE3\x82");
}

TEST(HelperTextTest, SuffixComparisonIgnoresAsciiCaseOnly) {
    EXPECT_TRUE(EndsWithIgnoringAsciiCase("/a/X.OcX", ".ocx"));
    EXPECT_FALSE(EndsWithIgnoringAsciiCase("/a/x.ＤＬＬ", ".dll"));
    EXPECT_FALSE(EndsWithIgnoringAsciiCase("dl", ".dll"));
    EXPECT_EQ(SplitAt("a,,b", ','), (std::vector<Text>{"a", "", "b"}));
    EXPECT_EQ(WithoutDoubleQuotes(R"("a"b"")"), "ab");
}

}  // namespace
}  // namespace helpers
