/*
 * Drives the choice of line and direction the way clicks do and looks at what it leaves in the
 * timetable and in the section fields. The selection works on the timetable it was built with, so
 * the tests keep both side by side and read the rows directly.
 */
#include <gtest/gtest.h>

#include "routes/route_selection.h"

using routes::Direction;
using routes::RouteSelection;

TEST(RouteSelection, DirectionWithoutARouteChangesOnlyTheDirection)
{
    routes::Timetable t;
    RouteSelection s(t);
    s.chooseDirection(Direction::Zpet);
    EXPECT_EQ(s.direction(), Direction::Zpet);
    EXPECT_FALSE(s.startEnabled());
    EXPECT_EQ(s.from(), "");
    EXPECT_EQ(t.row(1).station, "");
}

TEST(RouteSelection, RouteClickEmptiesEveryDepartureDirectionClickKeepsThem)
{
    routes::Timetable t;
    RouteSelection s(t);
    s.chooseRoute(4);
    for (int n = 1; n <= 21; ++n)
        t.row(n).departure = 9 * 60;
    s.chooseDirection(Direction::Zpet);
    EXPECT_EQ(t.row(1).departure, 9 * 60);
    EXPECT_EQ(t.row(21).departure, 9 * 60);
    s.chooseRoute(4);
    for (int n = 1; n <= 21; ++n)
        EXPECT_FALSE(t.row(n).departure) << n;
}

TEST(RouteSelection, EveryLineRunsBothWaysWithTheSectionAtItsEnds)
{
    routes::Timetable t;
    RouteSelection s(t);
    for (int n = 1; n <= routes::kRouteCount; ++n) {
        SCOPED_TRACE(n);
        s.chooseRoute(n);
        // A typed station must not outlive the next direction click, which sets both fields to the
        // ends of the list again.
        s.typeTo("edited");
        s.chooseDirection(Direction::Zpet);
        const auto back = routes::routeList(n, Direction::Zpet);
        EXPECT_EQ(s.from(), back.front().station);
        EXPECT_EQ(s.to(), back.back().station);
        EXPECT_EQ(t.row(1).station, s.from());
        s.typeTo("edited");
        s.chooseDirection(Direction::Tam);
        EXPECT_EQ(s.to(), routes::route(n).outbound.back().station);
    }
}

TEST(RouteSelection, ResetClearsRouteRowsAndOk)
{
    routes::Timetable t;
    RouteSelection s(t);
    s.chooseRoute(10);
    s.chooseDirection(Direction::Zpet);
    s.reset();
    // 0 stands for no line chosen; the lines themselves start at 1.
    EXPECT_EQ(s.route(), 0);
    EXPECT_FALSE(s.startEnabled());
    EXPECT_EQ(s.direction(), Direction::Zpet) << "the direction stays";
    EXPECT_EQ(s.from(), "Harrachov") << "the section fields stay";
    for (int n = 1; n <= 21; ++n)
        EXPECT_TRUE(t.row(n).station.empty() && !t.row(n).offset && !t.row(n).departure) << n;
}
