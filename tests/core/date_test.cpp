/*
 * Checks calendar dates against day numbers and their Czech texts, then a virtual clock that
 * carries a date over midnight.
 */
#include <gtest/gtest.h>

#include "core/clock.h"
#include "core/date.h"
#include "core/date_words.h"
#include "core/scheduler.h"

TEST(Date, DaysAndDatesMatchEachOther)
{
    struct Row {
        core::Date date;
        core::Day day;
        const char* text;
    };
    // Day 0 is 1. 1. 1970. The rows come in pairs across a year's end (20818, 20819) and a leap
    // day (21243, 21244), where a slip of one day would show.
    const Row rows[] = {
        {{1970, 1, 1}, 0, "1. 1. 1970"},         {{2026, 6, 1}, 20605, "1. 6. 2026"},
        {{2026, 12, 31}, 20818, "31. 12. 2026"}, {{2027, 1, 1}, 20819, "1. 1. 2027"},
        {{2028, 2, 29}, 21243, "29. 2. 2028"},   {{2028, 3, 1}, 21244, "1. 3. 2028"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(core::dayOf(r.date), r.day) << r.text;
        const core::Date back = core::dateOf(r.day);
        EXPECT_EQ(back.year, r.date.year);
        EXPECT_EQ(back.month, r.date.month);
        EXPECT_EQ(back.day, r.date.day);
        EXPECT_EQ(core::dateWords(r.day).filled(), r.text);
    }
    // A moment counts minutes: the day number times the minutes of a day, plus 360 for 6:00.
    EXPECT_EQ(core::momentWords(core::dayOf({2026, 12, 13}) * core::kMinutesPerDay + 6 * 60).filled(),
              "13. 12. 2026 6:00");
}

// The virtual clock turns the date at midnight; a clock set to another
// time keeps the day it shows.
TEST(VirtualClock, CountsDaysOverMidnightAndKeepsTheDayWhenSet)
{
    core::Scheduler s;
    // Starts at 23:59:00, so 60 seconds of scheduler time land exactly on midnight.
    core::VirtualClock clock(s, 23LL * 3600 * 1000 + 59LL * 60 * 1000, core::dayOf({2026, 12, 31}));
    EXPECT_EQ(core::dateWords(clock.today()).filled(), "31. 12. 2026");
    s.advanceTo(60 * 1000);
    EXPECT_EQ(core::dateWords(clock.today()).filled(), "1. 1. 2027");
    EXPECT_EQ(clock.moment(), core::dayOf({2027, 1, 1}) * core::kMinutesPerDay);
    // Jumping from 0:00 to 22:00 moves the time only; the date stays.
    clock.set(22LL * 3600 * 1000);
    EXPECT_EQ(core::dateWords(clock.today()).filled(), "1. 1. 2027");
    EXPECT_EQ(clock.timeOfDay(), 22LL * 3600 * 1000);
    // With no day given, the clock starts on 1. 6. 2026.
    core::VirtualClock script(s, 8LL * 3600 * 1000);
    EXPECT_EQ(core::dateWords(script.today()).filled(), "1. 6. 2026");
}
