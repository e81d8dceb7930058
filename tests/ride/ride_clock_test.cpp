/*
 * Drives a ride clock on virtual time and reads back the time of day it shows, its running count
 * and the number of its ticks. Each case starts from a fresh Clocked, which ties together the
 * scheduler, a computer clock that can be set, and the ride clock. Waiting moves time on and lets
 * the ticks run; setting the computer clock makes no tick. The values read are those of the last
 * tick, so a changed time of day is seen after a further second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/clock.h"
#include "core/scheduler.h"
#include "core/text.h"
#include "ride/ride_clock.h"

namespace {

// The time the clock read at its last tick, or when it was made, as the
// header shows it.
std::string shownTime(const ride::RideClock& c) { return core::clockText(c.shownTimeOfDay()); }
// A count in ms that runs on over days: past midnight it is kDay or more, and it can fall below
// zero when the clock is set back to the day before the start.
core::Millis countAtLastTick(const ride::RideClock& c) { return c.lastTick(); }

constexpr core::Millis at(int h, int m, int s = 0) { return ((h * 60LL + m) * 60 + s) * 1000; }
constexpr core::Millis kDay = core::kDayMs;

// The ride clock on virtual time, counting its ticks.
struct Clocked {
    explicit Clocked(core::Millis startTimeOfDay) : clock(scheduler, startTimeOfDay) { }
    void advance(core::Millis ms) { scheduler.advanceTo(scheduler.now() + ms); }

    // Members are built in this order: the clock needs the scheduler, and the ride clock needs
    // both.
    core::Scheduler scheduler;
    core::VirtualClock clock;
    int ticks = 0;
    ride::RideClock rideClock {scheduler, clock, [this] { ++ticks; }};
};

} // namespace

TEST(RideClock, ShowsTheTimeOfDayFromTheStartOn)
{
    struct Case {
        const char* moment;
        core::Millis start;
        core::Millis after;
        const char* shown;
        int ticks;
    } cases[] = {
        {"before the first tick", at(9, 5, 0), 999, "9:05:00", 0},
        {"the first tick, a second on", at(9, 5), 1000, "9:05:01", 1},
        {"no leading zero on the hour", at(8, 59, 58), 2000, "9:00:00", 2},
        {"afternoon", at(14, 30, 6), 1000, "14:30:07", 1},
        {"midnight", at(23, 59, 59), 1000, "0:00:00", 1},
        {"a minute of ticks", at(10, 0), 60000, "10:01:00", 60},
    };
    for (const Case& c : cases) {
        Clocked k(c.start);
        k.advance(c.after);
        EXPECT_EQ(shownTime(k.rideClock), c.shown) << c.moment;
        EXPECT_EQ(k.ticks, c.ticks) << c.moment;
    }
}

TEST(RideClock, CountsOnOverMidnightButNotOverAClockSetBack)
{
    // A step either waits on virtual time or sets the time of day, as a
    // change of the computer's clock would; each case ends on a tick.
    struct Step {
        core::Millis wait;
        // Minus one leaves the clock alone; 0 could not mean that, being midnight.
        core::Millis setTo = -1;
    };
    // The cases pin which day a changed clock is taken to mean. From 0:30:01, 23:31 counts as the
    // day before, so a second later the count is 84,661 s - 86,400 s = -1,739 s, while 23:00
    // counts as later the same day.
    struct Case {
        const char* story;
        core::Millis start;
        std::vector<Step> steps;
        core::Millis count;
    } cases[] = {
        {"a morning second", at(9, 0), {{1000}}, at(9, 0, 1)},
        {"23:59:59 to 0:00:00 is the next day", at(23, 59, 59), {{1000}}, kDay + at(0, 0)},
        {"an hour past midnight", at(23, 30), {{at(1, 30)}}, kDay + at(1, 0)},
        {"two midnights", at(23, 0), {{2 * kDay}}, 2 * kDay + at(23, 0)},
        {"set back by a few hours", at(10, 0), {{1000}, {0, at(7, 0)}, {1000}}, at(7, 0, 1)},
        {"set back twice", at(10, 0), {{1000}, {0, at(7, 0)}, {1000}, {0, at(4, 0)}, {1000}}, at(4, 0, 1)},
        {"jumped forward by hours", at(8, 0), {{1000}, {0, at(14, 0)}, {1000}}, at(14, 0, 1)},
        {"jumped forward over midnight", at(22, 0), {{1000}, {0, at(1, 0)}, {1000}}, kDay + at(1, 0, 1)},
        {"jumped forward by more than half a day", at(8, 20), {{1000}, {0, at(22, 37, 58)}, {1000}}, at(22, 37, 59)},
        {"jumped forward to just before midnight", at(0, 30), {{1000}, {0, at(23, 0)}, {1000}}, at(23, 0, 1)},
        {"set back across midnight by an hour", at(0, 30), {{1000}, {0, at(23, 31)}, {1000}}, at(23, 31, 1) - kDay},
        {"set back across midnight", at(23, 59, 50), {{20000}, {0, at(23, 59)}, {1000}}, at(23, 59, 1)},
        {"set back across midnight, then on past it again",
         at(23, 59, 50),
         {{20000}, {0, at(23, 59)}, {61000}},
         kDay + at(0, 0, 1)},
    };
    for (const Case& c : cases) {
        Clocked k(c.start);
        for (const Step& s : c.steps) {
            if (s.setTo >= 0)
                k.clock.set(s.setTo);
            // The clock is set before the wait, so a tick within the wait reads the new time.
            k.advance(s.wait);
        }
        EXPECT_EQ(countAtLastTick(k.rideClock), c.count) << c.story;
    }
}

TEST(RideClock, TicksOnceASecondWhateverTheClockDoes)
{
    Clocked k(at(23, 59, 58));
    k.advance(1000);
    k.clock.set(at(3, 0)); // no tick is added or lost by a change of the clock
    k.advance(2000);
    EXPECT_EQ(k.ticks, 3);
    EXPECT_EQ(shownTime(k.rideClock), "3:00:02");
}
