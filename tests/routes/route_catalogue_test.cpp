#include <gtest/gtest.h>

#include "routes/route_catalogue.h"

using routes::Direction;
using routes::routeList;
using routes::RouteStop;

namespace {

// What is known of one outbound list without copying all of it: its length, both ends and the
// stops next to them. A row dropped or added in the middle shows in the row count.
struct Expected {
    int number;
    const char* caption;
    std::size_t rows;
    const char* first;
    const char* last;
    RouteStop second; // row 2 of the outbound list
    RouteStop penult; // the row before the last
};

const Expected kRoutes[] = {
    {1, "Bakov nad Jizerou - Jedlová", 18, "Bakov nad Jizerou", "Jedlová", {"Malá Bělá", 2}, {"Jedlová zast.", 68}},
    {2,
     "Česká Lípa - Liberec",
     20,
     "Česká Lípa",
     "Liberec",
     {"Vlčí Důl - Dobranov", 6},
     {"Liberec - Horní Růžodol", 55}},
    {3,
     "Děčín hl.n. - Česká Lípa",
     12,
     "Děčín hl.n.",
     "Česká Lípa",
     {"Děčín východ", 3},
     {"Česká Lípa - Holý vrch", 30}},
    {4, "Děčín hl.n. - Dolní Žleb", 6, "Děčín hl.n.", "Dolní Žleb", {"Děčín - Přípeř", 2}, {"Dolní Žleb zast.", 9}},
    {5,
     "Děčín hl.n. - Oldřichov u Duchcova",
     19,
     "Děčín hl.n.",
     "Oldřichov u Duchcova",
     {"Děčín zast.", 1},
     {"Teplice lesní brána", 36}},
    {6, "Děčín hl.n. - Rumburk", 18, "Děčín hl.n.", "Rumburk", {"Děčín východ", 3}, {"Krásná Lípa", 55}},
    {7,
     "Děčín hl.n. - Ústí hl.n. - Teplice",
     16,
     "Děčín hl.n.",
     "Teplice v Čechách",
     {"Vilsnice", 3},
     {"Proboštov", 38}},
    {8,
     "Děčín hl.n. - Ústí Střekov - Litoměřice",
     16,
     "Děčín hl.n.",
     "Litoměřice město",
     {"Děčín východ", 3},
     {"Velké Žernoseky", 48}},
    {9,
     "Liberec - Raspenava - Bílý Potok",
     12,
     "Liberec",
     "Bílý Potok pod Smrkem",
     {"Stráž nad Nisou", 4},
     {"Hejnice", 5}},
    {10, "Liberec - Tanvald - Harrachov", 21, "Liberec", "Harrachov", {"Liberec - Rochlice", 2}, {"Kořenov", 34}},
};

// Offsets are optional, and two empty ones compare equal, so the empty row between two legs
// matches {"", std::nullopt}.
bool sameStop(const RouteStop& a, const RouteStop& b) { return a.station == b.station && a.offset == b.offset; }

} // namespace

TEST(RouteCatalogue, EveryRouteAsListed)
{
    for (const Expected& e : kRoutes) {
        // Adds the line's number to a failure, since the checks below do not name the line
        // themselves.
        SCOPED_TRACE(e.number);
        const routes::Route& r = routes::route(e.number);
        EXPECT_EQ(r.caption, e.caption);
        const auto list = routeList(e.number, Direction::Tam);
        // Stops the test on a wrong length, since front(), list[1] and list[size - 2] below need a
        // list that long.
        ASSERT_EQ(list.size(), e.rows);
        EXPECT_EQ(list.front().station, e.first);
        EXPECT_EQ(list.front().offset, 0);
        EXPECT_EQ(list.back().station, e.last);
        EXPECT_TRUE(sameStop(list[1], e.second));
        EXPECT_TRUE(sameStop(list[list.size() - 2], e.penult));
    }
}

TEST(RouteCatalogue, OffsetsRiseAlongEachLeg)
{
    // Lines are numbered from 1 to kRouteCount, both included.
    for (int n = 1; n <= routes::kRouteCount; ++n) {
        for (Direction d : {Direction::Tam, Direction::Zpet}) {
            SCOPED_TRACE(n);
            const auto list = routeList(n, d);
            ASSERT_LE(list.size(), 21u);
            // -1 means that no stop of this leg has been seen yet. It lies below 0, so the first
            // offset, 0, passes the rising check too.
            int previous = -1;
            for (const RouteStop& stop : list) {
                if (stop.station.empty()) {
                    EXPECT_FALSE(stop.offset);
                    previous = -1; // a new leg counts anew
                    continue;
                }
                // A named stop without an offset ends the test here, before the value is
                // dereferenced.
                ASSERT_TRUE(stop.offset) << stop.station;
                const int minutes = *stop.offset;
                EXPECT_LE(minutes, 70) << stop.station; // the longest line takes 70 minutes
                EXPECT_GT(minutes, previous) << stop.station;
                EXPECT_EQ(previous == -1, minutes == 0) << stop.station;
                previous = minutes;
            }
        }
    }
}

TEST(RouteCatalogue, ReturnListsRunBackwardsTakingAsLong)
{
    // Every line but 9 is one leg: return row i is outbound row L + 1 - i,
    // its offset the last offset minus that row's own.
    for (int n = 1; n <= routes::kRouteCount; ++n) {
        // Its offsets start again at 0 in the second leg, so subtracting from the last offset
        // would give wrong times for the first.
        if (n == 9)
            continue;
        SCOPED_TRACE(n);
        const auto out = routeList(n, Direction::Tam);
        const auto back = routeList(n, Direction::Zpet);
        ASSERT_EQ(back.size(), out.size());
        const int last = *out.back().offset;
        for (std::size_t i = 0; i < out.size(); ++i) {
            // The row rule above with indices from 0: i = 0 takes the last outbound row.
            const RouteStop& mirror = out[out.size() - 1 - i];
            EXPECT_EQ(back[i].station, mirror.station);
            EXPECT_EQ(*back[i].offset, last - *mirror.offset);
        }
    }
}

TEST(RouteCatalogue, ReturnListExamples)
{
    // Written out in full, so that one list stands on its own numbers and not on the outbound list
    // it is derived from.
    const std::vector<RouteStop> route4 = {{"Dolní Žleb", 0},           {"Dolní Žleb zast.", 1},
                                           {"Děčín - Čertova Voda", 3}, {"Děčín - Prostřední Žleb", 6},
                                           {"Děčín - Přípeř", 8},       {"Děčín hl.n.", 10}};
    const auto back4 = routeList(4, Direction::Zpet);
    ASSERT_EQ(back4.size(), route4.size());
    for (std::size_t i = 0; i < route4.size(); ++i)
        EXPECT_TRUE(sameStop(back4[i], route4[i])) << i;

    // This line takes 70 minutes, so Jedlová zast. at 68 outbound comes at 2, and Malá Bělá at 2
    // comes at 68.
    const auto back1 = routeList(1, Direction::Zpet);
    EXPECT_TRUE(sameStop(back1[0], {"Jedlová", 0}));
    EXPECT_TRUE(sameStop(back1[1], {"Jedlová zast.", 2}));
    EXPECT_TRUE(sameStop(back1[2], {"Svor", 8}));
    EXPECT_TRUE(sameStop(back1[16], {"Malá Bělá", 68}));
    EXPECT_TRUE(sameStop(back1[17], {"Bakov nad Jizerou", 70}));

    // Here the whole ride is 59 minutes: 59 - 55 = 4 for the second row and 59 - 6 = 53 for the
    // last but one.
    const auto back2 = routeList(2, Direction::Zpet);
    EXPECT_TRUE(sameStop(back2[1], {"Liberec - Horní Růžodol", 4}));
    EXPECT_TRUE(sameStop(back2[2], {"Ostašov", 6}));
    EXPECT_TRUE(sameStop(back2[18], {"Vlčí Důl - Dobranov", 53}));
    EXPECT_TRUE(sameStop(back2[19], {"Česká Lípa", 59}));

    const auto back5 = routeList(5, Direction::Zpet);
    EXPECT_TRUE(sameStop(back5[1], {"Teplice lesní brána", 4}));
    EXPECT_TRUE(sameStop(back5[2], {"Novosedlice", 5}));
}

TEST(RouteCatalogue, Route9RunsItsTwoLegs)
{
    // Raspenava stands in rows 6 and 8 (indices 5 and 7), as the end of one leg and the start of
    // the next, with the empty row between them.
    const auto out = routeList(9, Direction::Tam);
    EXPECT_TRUE(sameStop(out[5], {"Raspenava", 21}));
    EXPECT_TRUE(sameStop(out[6], {"", std::nullopt}));
    EXPECT_TRUE(sameStop(out[7], {"Raspenava", 0}));
    EXPECT_TRUE(sameStop(out[11], {"Bílý Potok pod Smrkem", 6}));

    // Back leg by leg: the second leg reversed, the empty row, the first.
    const std::vector<RouteStop> back = {{"Bílý Potok pod Smrkem", 0},
                                         {"Hejnice", 1},
                                         {"Lužec pod Smrkem", 3},
                                         {"Luh pod Smrkem", 4},
                                         {"Raspenava", 6},
                                         {"", std::nullopt},
                                         {"Raspenava", 0},
                                         {"Oldřichov v Hájích", 7},
                                         {"Mníšek u Liberce", 10},
                                         {"Krásná Studánka", 15},
                                         {"Stráž nad Nisou", 17},
                                         {"Liberec", 21}};
    // Each leg is mirrored by its own length: Hejnice at 5 of 6 minutes comes at 1, Stráž nad
    // Nisou at 4 of 21 comes at 17.
    const auto list = routeList(9, Direction::Zpet);
    ASSERT_EQ(list.size(), back.size());
    for (std::size_t i = 0; i < back.size(); ++i)
        EXPECT_TRUE(sameStop(list[i], back[i])) << "row " << i + 1;
}
