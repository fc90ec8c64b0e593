/*
 * Pins down how a number is read from the start of a text, as a double or a whole number, and how
 * one is written without needless digits.
 */
#include <gtest/gtest.h>

#include "platform/text/Numbers.h"

using platform::text::LeadingInteger;
using platform::text::LeadingNumber;
using platform::text::NumberText;

TEST(Numbers, LeadingNumberReadsTheNumberAtTheStart) {
    // The exponent in "1e3" counts, but "3em" stops at 3 because no digits follow the e.
    // Full-width digits are not read, so they give 0.
    const struct {
        const char16_t* text;
        double value;
    } cases[] = {
        {u"12mm", 12},  {u"abc", 0},  {u"-1", -1},      {u"  20.30", 20.3}, {u"", 0},
        {u".5cm", 0.5}, {u"-", 0},    {u"3em", 3},      {u"1e3", 1000},     {u"7 8", 7},
        {u"+4", 4},     {u"\t9x", 9}, {u"-.25", -0.25}, {u"１２", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(Numbers, LeadingIntegerRoundsAndClamps) {
    EXPECT_EQ(LeadingInteger(u"7"), 7);
    EXPECT_EQ(LeadingInteger(u"-1"), -1);
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    EXPECT_EQ(LeadingInteger(u"2.5"), 2);
    EXPECT_EQ(LeadingInteger(u"3.5"), 4);
    EXPECT_EQ(LeadingInteger(u"99999999999999"), 2147483647);
}

TEST(Numbers, NumberTextIsTheShortestForm) {
    EXPECT_EQ(NumberText(20.30), QStringLiteral("20.3"));
    EXPECT_EQ(NumberText(12.0), QStringLiteral("12"));
    EXPECT_EQ(NumberText(-0.0), QStringLiteral("0"));
    // As a double the sum is 0.30000000000000004.
    EXPECT_EQ(NumberText(0.1 + 0.2), QStringLiteral("0.3"));
    EXPECT_EQ(NumberText(-4.25), QStringLiteral("-4.25"));
}
