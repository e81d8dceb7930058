/*
 * Checks the small text helpers by example: numbers to text and back, clock times to text and
 * back, trimming and shortening.
 */
#include <gtest/gtest.h>

#include "core/text.h"

TEST(Text, NumbersInTheirShortestForm)
{
    EXPECT_EQ(core::toText(0), "0");
    EXPECT_EQ(core::toText(-1), "-1");
    EXPECT_EQ(core::toText(12), "12");
}

TEST(Text, ReadsDecimalTexts)
{
    // The whole text must be a number, with a minus as its only sign. A leading zero stays
    // decimal, and the limit is fifteen digits: sixteen are refused although they would fit a long
    // long.
    struct Case {
        const char* text;
        std::optional<long long> value;
    } cases[] = {{"08", 8},
                 {"8", 8},
                 {"0", 0},
                 {"-3", -3},
                 {"", std::nullopt},
                 {"-", std::nullopt},
                 {"1.5", std::nullopt},
                 {" 8", std::nullopt},
                 {"8a", std::nullopt},
                 {"+8", std::nullopt},
                 {"--5", std::nullopt},
                 {"999999999999999", 999999999999999},
                 {"-999999999999999", -999999999999999},
                 {"1000000000000000", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(core::toNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(Text, ClockTextHasNoLeadingZeroOnTheHour)
{
    EXPECT_EQ(core::clockText(0), "0:00:00");
    EXPECT_EQ(core::clockText((9 * 3600 + 5 * 60) * 1000LL), "9:05:00");
    // The 999 milliseconds are dropped, not rounded up to 14:30:08.
    EXPECT_EQ(core::clockText((14 * 3600 + 30 * 60 + 7) * 1000LL + 999), "14:30:07");
}

TEST(Text, ParsesClockTexts)
{
    EXPECT_EQ(core::parseClockText("8:49:00"), (8 * 3600 + 49 * 60) * 1000LL);
    EXPECT_EQ(core::parseClockText("23:59:59"), (23 * 3600 + 59 * 60 + 59) * 1000LL);
    // Hours end at 23 and minutes at 59, and the seconds may not be left out.
    EXPECT_FALSE(core::parseClockText("24:00:00"));
    EXPECT_FALSE(core::parseClockText("8:60:00"));
    EXPECT_FALSE(core::parseClockText("8:49"));
    EXPECT_FALSE(core::parseClockText("8:49:00x"));
}

TEST(Text, TrimsAndShortens)
{
    EXPECT_EQ(core::trimmed(" \t8 "), "8");
    EXPECT_EQ(core::trimmed("   "), "");
    EXPECT_EQ(core::trimmed("Dolní Žleb"), "Dolní Žleb");
    // Characters, not bytes: "ž" is two bytes of UTF-8.
    EXPECT_EQ(core::shortened("žžžž", 4), "žžžž");
    // The limit counts the characters kept; the ellipsis comes on top, so five letters become four
    // and the mark.
    EXPECT_EQ(core::shortened("žžžžž", 4), "žžžž…");
    EXPECT_EQ(core::shortened("", 0), "");
}
