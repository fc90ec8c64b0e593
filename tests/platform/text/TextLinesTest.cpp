#include <gtest/gtest.h>

#include "platform/text/TextLines.h"

using platform::text::JoinLinesCrLf;
using platform::text::SplitLines;

TEST(TextLines, CrLfAndLoneCrEndLinesWhileLoneLfStaysInTheText) {
    EXPECT_EQ(SplitLines(u"a\r\nb\rc\nd\r\n"), (QStringList{"a", "b", "c\nd"}));
    EXPECT_EQ(SplitLines(u"\r\n\r\nx"), (QStringList{"", "", "x"}));
    EXPECT_EQ(SplitLines(u"last line without end"), QStringList{"last line without end"});
    EXPECT_TRUE(SplitLines(u"").isEmpty());
}

TEST(TextLines, JoinEndsEveryLineWithCrLf) {
    EXPECT_EQ(JoinLinesCrLf({"a", "", "b"}), QStringLiteral("a\r\n\r\nb\r\n"));
    EXPECT_EQ(SplitLines(JoinLinesCrLf({"a", "", "b"})), (QStringList{"a", "", "b"}));
}

TEST(TextLines, TextWithoutAnyCrHasLfLineEnds) {
    EXPECT_EQ(SplitLines(u"a\nb\n\nc\n"), (QStringList{"a", "b", "", "c"}));
    EXPECT_EQ(SplitLines(u"\n\nx"), (QStringList{"", "", "x"}));
    // One CR anywhere makes it a CR LF text, whose lone LF stays in the line.
    EXPECT_EQ(SplitLines(u"a\nb\r\nc"), (QStringList{"a\nb", "c"}));
}
