#include <gtest/gtest.h>

#include "core/clock.h"
#include "routes/ride_start.h"
#include "routes/route_selection.h"

using routes::checkStart;

namespace {

// Minutes are joined first, then seconds, then milliseconds: at(8, 5, 30) is 485 minutes, 29,130
// seconds, 29,130,000 ms.
constexpr core::Millis at(int h, int m, int s = 0) { return ((h * 60LL + m) * 60 + s) * 1000; }
constexpr core::Millis kDay = core::kDayMs;

// Line 4 as a click on it leaves the timetable: Děčín hl.n. (row 1) to
// Dolní Žleb (row 6).
routes::Timetable line4()
{
    routes::Timetable t;
    // The selection works on the timetable it is given, so choosing the route is what puts the
    // rows into t.
    routes::RouteSelection s(t);
    s.chooseRoute(4);
    return t;
}

} // namespace

TEST(RideStart, ADepartureIsDueFromItsOwnMinuteToTwoHoursAhead)
{
    const routes::Timetable t = line4();
    // The window counts from the start of the current minute: at 8:05:30 the latest departure is
    // 10:05, and 10:06 is refused as 2 h 1 min ahead. A clock time can be read as ahead or as
    // gone: from 8:05, 20:05 is 12 hours ahead, but 7:05 is an hour gone, not 23 hours ahead. Past
    // midnight the departure moves into the next day's count.
    struct Case {
        const char* name;
        core::Millis now; // on the ride clock's count over midnight
        const char* hour;
        const char* minute;
        core::Millis departure; // when accepted
        const char* refusal; // empty when accepted
    } cases[] = {
        {"in the current minute", at(8, 5, 30), "8", "05", at(8, 5), ""},
        {"in the current minute, its last second", at(8, 5, 59), "8", "5", at(8, 5), ""},
        {"the next minute", at(8, 5, 30), "8", "06", at(8, 6), ""},
        {"two hours ahead, the latest", at(8, 5, 30), "10", "05", at(10, 5), ""},
        {"two hours and a minute ahead", at(8, 5, 30), "10", "06", 0,
         "Odjezd v 10:06 by byl až za 2 h 1 min. Zadejte čas odjezdu nejvýš dvě hodiny dopředu, nejpozději 10:05."},
        {"twelve hours ahead, an hour mistyped", at(8, 5, 30), "20", "05", 0,
         "Odjezd v 20:05 by byl až za 12 h 0 min. Zadejte čas odjezdu nejvýš dvě hodiny dopředu, nejpozději 10:05."},
        {"across midnight, too far", at(23, 30), "2", "00", 0,
         "Odjezd v 2:00 by byl až za 2 h 30 min. Zadejte čas odjezdu nejvýš dvě hodiny dopředu, nejpozději 1:30."},
        {"a minute ago", at(8, 5, 30), "8", "04", 0, "Čas odjezdu 8:04 už minul. Zadejte pozdější čas odjezdu."},
        {"a minute ago, just gone", at(8, 5), "8", "04", 0, "Čas odjezdu 8:04 už minul. Zadejte pozdější čas odjezdu."},
        {"an hour ago", at(8, 5, 30), "07", "05", 0, "Čas odjezdu 7:05 už minul. Zadejte pozdější čas odjezdu."},
        {"23:59 typed at 0:01", kDay + at(0, 1), "23", "59", 0,
         "Čas odjezdu 23:59 už minul. Zadejte pozdější čas odjezdu."},
        {"0:01 typed at 23:59 is due the next day", at(23, 59), "0", "01", kDay + at(0, 1), ""},
        {"0:00 typed at 23:59:30", at(23, 59, 30), "00", "00", kDay, ""},
        {"23:59 typed at 23:59 after a midnight", kDay + at(23, 59, 10), "23", "59", kDay + at(23, 59), ""},
    };
    for (const Case& c : cases) {
        const routes::StartCheck check = checkStart(t, "Děčín hl.n.", "Dolní Žleb", c.hour, c.minute, c.now);
        EXPECT_EQ(check.refusal.filled(), c.refusal) << c.name;
        EXPECT_EQ(check.times.has_value(), std::string(c.refusal).empty()) << c.name;
        // Set for a departure already past, false for one too far ahead. The expected value is
        // read from the words of the refusal, so rewording that text in the table affects this
        // check too.
        EXPECT_EQ(check.departureGone, std::string(c.refusal).find("už minul") != std::string::npos) << c.name;
        // Refused rows hold 0 as a filler departure, which must not be compared.
        if (check.times) {
            EXPECT_EQ(check.departure, c.departure) << c.name;
        }
    }
}

TEST(RideStart, RefusesWhatCannotStartWithItsMessage)
{
    const routes::Timetable t = line4();
    // Each row has one thing wrong and the rest in order, so the expected message does not depend
    // on which field is checked first.
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        const char* hour;
        const char* minute;
        const char* refusal;
    } cases[] = {
        {"hour 24", "Děčín hl.n.", "Dolní Žleb", "24", "00", "Hodina odjezdu musí být celé číslo od 0 do 23."},
        {"hour not a number", "Děčín hl.n.", "Dolní Žleb", "8a", "00",
         "Hodina odjezdu musí být celé číslo od 0 do 23."},
        {"hour empty", "Děčín hl.n.", "Dolní Žleb", "", "00", "Hodina odjezdu musí být celé číslo od 0 do 23."},
        {"minute 60", "Děčín hl.n.", "Dolní Žleb", "9", "60", "Minuta odjezdu musí být celé číslo od 0 do 59."},
        {"minute negative", "Děčín hl.n.", "Dolní Žleb", "9", "-1", "Minuta odjezdu musí být celé číslo od 0 do 59."},
        {"unknown from station", "Praha", "Dolní Žleb", "9", "00",
         "Stanice „Praha“ na zvolené trati není. Zadejte výchozí stanici z jízdního řádu."},
        {"unknown to station", "Děčín hl.n.", "Praha", "9", "00",
         "Stanice „Praha“ na trati za stanicí „Děčín hl.n.“ neleží. Zadejte cílovou stanici z jízdního řádu."},
        {"to station before the from station", "Dolní Žleb zast.", "Děčín - Přípeř", "9", "00",
         "Stanice „Děčín - Přípeř“ na trati za stanicí „Dolní Žleb zast.“ neleží. Zadejte cílovou stanici z "
         "jízdního řádu."},
        {"no from station", "", "Dolní Žleb", "9", "00", "Zadejte výchozí stanici (Ze stanice)."},
        {"no to station", "Děčín hl.n.", "", "9", "00", "Zadejte cílovou stanici (Do stanice)."},
    };
    for (const Case& c : cases) {
        // From 8:00, a 9:00 departure is inside the window, so the station rows are refused for
        // their stations and not for the time.
        const routes::StartCheck check = checkStart(t, c.from, c.to, c.hour, c.minute, at(8, 0));
        EXPECT_FALSE(check.times) << c.name;
        EXPECT_EQ(check.refusal.filled(), c.refusal) << c.name;
        EXPECT_FALSE(check.departureGone) << c.name << ": a fresh departure would not help";
    }
}

TEST(RideStart, AnAcceptedStartNamesItsSectionAndTimes)
{
    const routes::StartCheck check = checkStart(line4(), "Děčín - Přípeř", "Dolní Žleb zast.", "9", "30", at(9, 0));
    ASSERT_TRUE(check.times) << check.refusal.filled();
    EXPECT_EQ(check.times->fromRow, 2);
    EXPECT_EQ(check.times->toRow, 5);
    // Minutes since midnight, 570 here, while departure holds the same moment as 34,200,000 ms.
    EXPECT_EQ(check.times->startMinuteOfDay, 9 * 60 + 30);
    EXPECT_EQ(check.departure, at(9, 30));
    EXPECT_EQ(check.refusal.filled(), "");
}
