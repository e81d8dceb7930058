/*
 * Checks how a typed start, destination, hour and minute become departure times in a route's
 * timetable. The helpers take the path of a real ride: a route and direction fill the rows,
 * computeDepartures returns either times or a refusal, and writeDepartures puts the times into the
 * rows. The tests then compare the rows as displayed text, so the arithmetic and the formatting
 * are checked together. Refused input is tested on computeDepartures alone, down to the exact
 * Czech message.
 */
#include <gtest/gtest.h>

#include "routes/departure_times.h"
#include "routes/route_selection.h"

using routes::computeDepartures;
using routes::Direction;

namespace {

// The timetable of a line as a route click leaves it.
routes::Timetable rowsOf(int route, Direction d = Direction::Tam)
{
    // The selection works on t through its constructor argument, so the rows it fills are what the
    // caller gets back.
    routes::Timetable t;
    routes::RouteSelection s(t);
    s.chooseRoute(route);
    s.chooseDirection(d);
    return t;
}

// A row's departure as the timetable shows it, "" where it has none.
std::string shown(const routes::Timetable& t, int row)
{
    // The test is for presence, not value: a departure at midnight is minute 0 and must still show
    // as "0:00".
    const auto d = t.row(row).departure;
    return d ? routes::departureText(*d) : "";
}

// Both ends are included and rows count from 1, so first 1 and last 8 give eight texts.
std::vector<std::string> odj(const routes::Timetable& t, int first, int last)
{
    std::vector<std::string> out;
    for (int n = first; n <= last; ++n)
        out.push_back(shown(t, n));
    return out;
}

routes::Timetable ride(int route, const std::string& from, const std::string& to, const std::string& h,
                       const std::string& m, Direction d = Direction::Tam)
{
    routes::Timetable t = rowsOf(route, d);
    const auto result = computeDepartures(t, from, to, h, m);
    // An EXPECT, since gtest's ASSERT macros need a function returning void. After a refusal the
    // failure is recorded with its message, and the guard below keeps the empty times from being
    // dereferenced; the rows come back without computed times.
    EXPECT_TRUE(result.times) << result.refusal.filled();
    if (result.times)
        routes::writeDepartures(t, *result.times);
    return t;
}

} // namespace

// Each time is the start plus the row's offset from Bakov: 0, 2, 7, 10, 14, 19, 24, 30 minutes.
// Starting at 8:50, the fourth row gives 8:50 + 10 = 9:00. Hours appear without a leading zero,
// minutes with two digits, however they were typed.
TEST(DepartureTimes, Route1ToDoksyAsTheClockWritesThem)
{
    struct Case {
        const char* hour;
        const char* minute;
        std::vector<std::string> times;
    } cases[] = {
        {"8", "50", {"8:50", "8:52", "8:57", "9:00", "9:04", "9:09", "9:14", "9:20"}},
        {"08", "50", {"8:50", "8:52", "8:57", "9:00", "9:04", "9:09", "9:14", "9:20"}},
        {"8", "5", {"8:05", "8:07", "8:12", "8:15", "8:19", "8:24", "8:29", "8:35"}},
        {"7", "00", {"7:00", "7:02", "7:07", "7:10", "7:14", "7:19", "7:24", "7:30"}},
    };
    for (const Case& c : cases) {
        const routes::Timetable t = ride(1, "Bakov nad Jizerou", "Doksy", c.hour, c.minute);
        EXPECT_EQ(odj(t, 1, 8), c.times) << c.hour << ":" << c.minute;
        for (int n = 9; n <= 21; ++n)
            EXPECT_EQ(shown(t, n), "") << "row " << n << " lies after the end station";
    }
}

TEST(DepartureTimes, FullCarryIntoHoursAndPastMidnight)
{
    // Row 16 lies 62 minutes from the start, so more than a whole hour carries over: 7:00 + 62 is
    // 8:02.
    EXPECT_EQ(odj(ride(1, "Bakov nad Jizerou", "Jedlová", "7", "00"), 16, 18),
              (std::vector<std::string> {"8:02", "8:08", "8:10"}));
    EXPECT_EQ(shown(ride(1, "Bakov nad Jizerou", "Jedlová", "8", "50"), 18), "10:00");
    EXPECT_EQ(odj(ride(1, "Bakov nad Jizerou", "Jedlová", "8", "55"), 17, 18),
              (std::vector<std::string> {"10:03", "10:05"}));
    EXPECT_EQ(shown(ride(1, "Bakov nad Jizerou", "Jedlová", "23", "58"), 2), "0:00");
    // 23:58 is minute 1438; 70 more make 1508, and less the 1440 of a day that leaves 68, or 1:08.
    EXPECT_EQ(shown(ride(1, "Bakov nad Jizerou", "Jedlová", "23", "58"), 18), "1:08");
}

TEST(DepartureTimes, ARideMayStartAndEndAnywhereOnTheLine)
{
    // Doksy (row 8, offset 30) to Nový Bor (row 15, offset 57).
    const routes::Timetable t = ride(1, "Doksy", "Nový Bor", "10", "00");
    EXPECT_EQ(shown(t, 7), "");
    EXPECT_EQ(shown(t, 8), "10:00");
    EXPECT_EQ(shown(t, 9), "10:02");
    EXPECT_EQ(shown(t, 15), "10:27");
    EXPECT_EQ(shown(t, 16), "");

    // No stale times of an earlier ride stay before or after the section.
    routes::Timetable again = rowsOf(1);
    // 9:59 in minutes since midnight, a time this ride cannot produce, so any leftover is
    // recognisable.
    for (int n = 1; n <= 21; ++n)
        again.row(n).departure = 9 * 60 + 59;
    const auto result = computeDepartures(again, "Okna", "Doksy", "6", "0");
    // Here the test body returns void, so an ASSERT can stop before the dereference.
    ASSERT_TRUE(result.times);
    routes::writeDepartures(again, *result.times);
    EXPECT_EQ(odj(again, 6, 9), (std::vector<std::string> {"", "6:00", "6:06", ""}));
}

// Raspenava closes one leg in row 6 and opens the next in row 8, with an empty row 7 between them
// that never gets a time. Both its rows show 9:21, so changing legs adds no minutes: 21 for the
// first leg and 6 for the second make 9:27.
TEST(DepartureTimes, Route9TimesItsSecondLegOnFromTheFirst)
{
    const routes::Timetable t = ride(9, "Liberec", "Bílý Potok pod Smrkem", "9", "0");
    EXPECT_EQ(odj(t, 1, 12),
              (std::vector<std::string> {"9:00", "9:04", "9:06", "9:11", "9:14", "9:21", "", "9:21", "9:23", "9:24",
                                         "9:26", "9:27"}));
    // The way back: the second leg first, the same gap, the same minutes.
    const routes::Timetable back = ride(9, "Bílý Potok pod Smrkem", "Liberec", "9", "0", Direction::Zpet);
    EXPECT_EQ(odj(back, 1, 12),
              (std::vector<std::string> {"9:00", "9:01", "9:03", "9:04", "9:06", "", "9:06", "9:13", "9:16", "9:21",
                                         "9:23", "9:27"}));
    // From Raspenava the ride starts on the second leg.
    const routes::Timetable second = ride(9, "Raspenava", "Hejnice", "9", "0");
    EXPECT_EQ(odj(second, 6, 11), (std::vector<std::string> {"", "", "9:00", "9:02", "9:03", "9:05"}));
    // To Raspenava it ends on the first.
    const routes::Timetable first = ride(9, "Liberec", "Raspenava", "9", "0");
    EXPECT_EQ(odj(first, 6, 8), (std::vector<std::string> {"9:21", "", ""}));
}

// Tabs count as well as blanks, and both station names and numbers are trimmed. Only the outer
// space goes: "5 " is minute 5, while "5 5" is refused in the test below.
TEST(DepartureTimes, SpacesAroundTheTypedTextsMeanNothing)
{
    const routes::Timetable t = ride(4, " Děčín hl.n. ", "Dolní Žleb\t", " 8", "5 ");
    EXPECT_EQ(odj(t, 1, 2), (std::vector<std::string> {"8:05", "8:07"}));
}

TEST(DepartureTimes, RefusesWhatCannotBeComputed)
{
    // One untouched timetable serves all cases, since computeDepartures only reads it.
    const routes::Timetable t = rowsOf(4);
    // The destination must lie strictly after the start in the chosen direction, so the reversed
    // pair and a station paired with itself get the same kind of refusal.
    struct Case {
        const char* from;
        const char* to;
        const char* hour;
        const char* minute;
        const char* refusal;
    } cases[] = {
        {"Děčín hl.n.", "Dolní Žleb", "24", "00", "Hodina odjezdu musí být celé číslo od 0 do 23."},
        {"Děčín hl.n.", "Dolní Žleb", "", "00", "Hodina odjezdu musí být celé číslo od 0 do 23."},
        {"Děčín hl.n.", "Dolní Žleb", "-1", "00", "Hodina odjezdu musí být celé číslo od 0 do 23."},
        {"Děčín hl.n.", "Dolní Žleb", "a", "00", "Hodina odjezdu musí být celé číslo od 0 do 23."},
        {"Děčín hl.n.", "Dolní Žleb", "8", "60", "Minuta odjezdu musí být celé číslo od 0 do 59."},
        {"Děčín hl.n.", "Dolní Žleb", "8", "5 5", "Minuta odjezdu musí být celé číslo od 0 do 59."},
        {"Děčín hl.n.", "Dolní Žleb", "8", "  ", "Minuta odjezdu musí být celé číslo od 0 do 59."},
        {"", "Dolní Žleb", "8", "00", "Zadejte výchozí stanici (Ze stanice)."},
        {"Praha", "Dolní Žleb", "8", "00",
         "Stanice „Praha“ na zvolené trati není. Zadejte výchozí stanici z jízdního řádu."},
        {"Dolní Žleb", "Děčín hl.n.", "8", "00",
         "Stanice „Děčín hl.n.“ na trati za stanicí „Dolní Žleb“ neleží. Zadejte cílovou stanici z jízdního řádu."},
        {"Děčín hl.n.", "Děčín hl.n.", "8", "00",
         "Stanice „Děčín hl.n.“ na trati za stanicí „Děčín hl.n.“ neleží. Zadejte cílovou stanici z jízdního řádu."},
        {"Děčín hl.n.", "", "8", "00", "Zadejte cílovou stanici (Do stanice)."},
        {"Děčín hl.n.", " ", "8", "00", "Zadejte cílovou stanici (Do stanice)."},
        // A long typed name is quoted shortened, so the message fits its dialog.
        {"<h1>Praha</h1> a Brno, Ostrava, Plzeň, Olomouc, Liberec, Pardubice", "Dolní Žleb", "8", "00",
         "Stanice „<h1>Praha</h1> a Brno, Ostrava, Plzeň, O…“ na zvolené trati není. "
         "Zadejte výchozí stanici z jízdního řádu."},
    };
    // In the long-name case 40 characters remain before the ellipsis. The cut counts characters,
    // not bytes: the ň takes two bytes in UTF-8 but counts once.
    for (const Case& c : cases) {
        const auto result = computeDepartures(t, c.from, c.to, c.hour, c.minute);
        EXPECT_FALSE(result.times) << c.refusal;
        EXPECT_EQ(result.refusal.filled(), c.refusal);
    }
    // Route 9's empty row is no station to start from.
    EXPECT_FALSE(computeDepartures(rowsOf(9), "", "Hejnice", "8", "00").times);
}
