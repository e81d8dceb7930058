#include <gtest/gtest.h>

#include "routes/route_selection.h"
#include "routes/station_names.h"

namespace {
// The lookup works on the rows a click on the line fills in, so stations of other lines are not
// found.
routes::Timetable lineRows(int route)
{
    routes::Timetable t;
    routes::RouteSelection s(t);
    s.chooseRoute(route);
    return t;
}
} // namespace

TEST(StationNames, FoldedWithoutCaseMarksSpacesOrDashes)
{
    // Points survive the folding. So "decin hl n" becomes "decinhln", two characters short of
    // "decinhl.n.", and finds nothing below, whereas one wrong letter is forgiven.
    EXPECT_EQ(routes::foldedName("Děčín - Přípeř"), "decinpriper");
    EXPECT_EQ(routes::foldedName("ČESKÁ LÍPA"), "ceskalipa");
    EXPECT_EQ(routes::foldedName("Ústí nad Labem hl.n."), "ustinadlabemhl.n.");
    EXPECT_EQ(routes::foldedName("Kořenov zastávka"), "korenovzastavka");
}

TEST(StationNames, ATypedNameStandsForOneStationOfTheLine)
{
    struct Case {
        int route;
        const char* typed;
        const char* station; // "" : none
    } cases[] = {
        {4, "Děčín - Přípeř", "Děčín - Přípeř"},
        {4, "  Děčín - Přípeř ", "Děčín - Přípeř"},
        {4, "decin priper", "Děčín - Přípeř"},
        {4, "DĚČÍN-PŘÍPEŘ", "Děčín - Přípeř"},
        {4, "decin prip", "Děčín - Přípeř"}, // the beginning of one station only
        {4, "decin pripor", "Děčín - Přípeř"}, // a letter amiss
        {4, "decin", ""}, // the beginning of four
        {4, "dolni zleb", "Dolní Žleb"}, // whole, though another begins so too
        {4, "Doksy", ""}, // of another line
        {4, "", ""},
        {1, "ceska lipa", "Česká Lípa"},
        {1, "ceska lipa st", "Česká Lípa střelnice"},
        {9, "raspenava", "Raspenava"}, // two rows, one station
        {3, "Děčín hl.n.", "Děčín hl.n."},
        {3, "decin hl n", ""}, // two letters amiss
    };
    for (const Case& c : cases) {
        const auto found = routes::stationTyped(lineRows(c.route), c.typed);
        EXPECT_EQ(found.value_or(""), c.station) << "line " << c.route << ", typed \"" << c.typed << "\"";
    }
}

// A list offers a station for what is typed from the start of any word of
// its name, whatever the case and diacritics.
TEST(StationNames, OfferedFromTheStartOfAnyWord)
{
    const struct {
        const char* name;
        const char* typed;
        bool offered;
    } cases[] = {
        {"Děčín - Prostřední Žleb", "prostr", true},
        {"Děčín - Prostřední Žleb", "decin", true},
        {"Děčín - Prostřední Žleb", "DĚČÍN PRO", true},
        {"Děčín - Prostřední Žleb", "zleb", true},
        {"Děčín - Prostřední Žleb", "Žleb", true},
        {"Děčín - Prostřední Žleb", "rostr", false},
        {"Děčín - Prostřední Žleb", "ecin", false},
        {"Děčín - Prostřední Žleb", "", false},
        {"Děčín - Prostřední Žleb", " - ", false},
        {"Česká Lípa střelnice", "lipa str", true},
        {"Česká Lípa střelnice", "lipast", true},
        {"Ústí nad Labem hl.n.", "hl.n", true},
        {"Nový Bor", "nový bor", true},
        {"Nový Bor", "bor x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(routes::offersStation(c.name, c.typed), c.offered) << c.name << " / " << c.typed;
}
