/*
 * Keeps the built-in lines as one table of outbound stops and derives the return lists from it, so
 * each line is written down just once. route() checks the number and hands out a reference into
 * the table, while routeList() builds a new list for its caller. For the return direction it cuts
 * the outbound stops into legs at the empty rows and has appendReversedLeg() turn each one round.
 * Nothing changes once the table is built, so the order of calls does not matter.
 */
#include "routes/route_catalogue.h"

#include <stdexcept>

namespace routes {

namespace {

const std::vector<Route>& catalogue()
{
    // One line of the table per few stations, as a timetable reads.
    // clang-format off
    static const std::vector<Route> all = {
        {1, "Bakov nad Jizerou - Jedlová",
         {{"Bakov nad Jizerou", 0}, {"Malá Bělá", 2}, {"Bělá pod Bezdězem zast.", 7},
          {"Bělá pod Bezdězem", 10}, {"Bělá pod Bezdězem město", 14}, {"Bezděz", 19},
          {"Okna", 24}, {"Doksy", 30}, {"Staré Splavy", 32}, {"Jestřebí", 36},
          {"Srní u České Lípy", 39}, {"Česká Lípa", 45}, {"Česká Lípa střelnice", 47},
          {"Skalice u České Lípy", 53}, {"Nový Bor", 57}, {"Svor", 62},
          {"Jedlová zast.", 68}, {"Jedlová", 70}}},
        {2, "Česká Lípa - Liberec",
         {{"Česká Lípa", 0}, {"Vlčí Důl - Dobranov", 6}, {"Zákupy", 8}, {"Božíkov", 9},
          {"Mimoň", 15}, {"Pertoltice pod Ralskem", 17}, {"Velký Grunov", 19},
          {"Brniště", 21}, {"Velký Valtinov", 24}, {"Jablonné v Podještědí", 28},
          {"Lvová", 31}, {"Rynoltice", 34}, {"Zdislava", 39}, {"Křížany", 43},
          {"Novina", 45}, {"Kryštofovo Údolí", 47}, {"Karlov pod Ještědem", 51},
          {"Ostašov", 53}, {"Liberec - Horní Růžodol", 55}, {"Liberec", 59}}},
        {3, "Děčín hl.n. - Česká Lípa",
         {{"Děčín hl.n.", 0}, {"Děčín východ", 3}, {"Březiny u Děčína", 5},
          {"Malá Veleň", 8}, {"Benešov nad Ploučnicí", 11}, {"Františkov nad Ploučnicí", 13},
          {"Starý Šachov", 17}, {"Žandov", 19}, {"Police - Žandov", 20}, {"Stružnice", 24},
          {"Česká Lípa - Holý vrch", 30}, {"Česká Lípa", 31}}},
        {4, "Děčín hl.n. - Dolní Žleb",
         {{"Děčín hl.n.", 0}, {"Děčín - Přípeř", 2}, {"Děčín - Prostřední Žleb", 4},
          {"Děčín - Čertova Voda", 7}, {"Dolní Žleb zast.", 9}, {"Dolní Žleb", 10}}},
        {5, "Děčín hl.n. - Oldřichov u Duchcova",
         {{"Děčín hl.n.", 0}, {"Děčín zast.", 1}, {"Děčín - Oldřichov", 3},
          {"Děčín - Bynov", 4}, {"Martiněvěs u Děčína", 6}, {"Jílové u Děčína", 8},
          {"Modrá u Děčína", 10}, {"Kamenec", 11}, {"Libouchec", 13}, {"Malé Chvojno", 16},
          {"Telnice", 22}, {"Chlumec u Chabařovic", 26}, {"Unčín", 28},
          {"Bohosudov zast.", 30}, {"Krupka město", 31}, {"Krupka", 32},
          {"Novosedlice", 35}, {"Teplice lesní brána", 36}, {"Oldřichov u Duchcova", 40}}},
        {6, "Děčín hl.n. - Rumburk",
         {{"Děčín hl.n.", 0}, {"Děčín východ", 3}, {"Březiny u Děčína", 5},
          {"Malá Veleň", 8}, {"Benešov nad Ploučnicí", 11}, {"Dolní Habartice", 14},
          {"Markvartice", 17}, {"Veselé pod Rabštejnem", 21}, {"Česká Kamenice", 25},
          {"Horní Kamenice", 27}, {"Mlýny", 32}, {"Kytlice", 35}, {"Jedlová", 41},
          {"Chřibská", 46}, {"Rybniště", 50}, {"Krásná Lípa město", 53},
          {"Krásná Lípa", 55}, {"Rumburk", 61}}},
        {7, "Děčín hl.n. - Ústí hl.n. - Teplice",
         {{"Děčín hl.n.", 0}, {"Vilsnice", 3}, {"Choratice", 6}, {"Dobkovice", 7},
          {"Povrly - Roztoky", 11}, {"Povrly", 14}, {"Neštědice", 15}, {"Mojžíř", 16},
          {"Neštěmice", 18}, {"Ústí nad Labem sever", 20}, {"Ústí nad Labem hl.n.", 23},
          {"Ústí nad Labem západ", 24}, {"Chabařovice", 31}, {"Bohosudov", 35},
          {"Proboštov", 38}, {"Teplice v Čechách", 40}}},
        {8, "Děčín hl.n. - Ústí Střekov - Litoměřice",
         {{"Děčín hl.n.", 0}, {"Děčín východ", 3}, {"Děčín - Staré Město", 6},
          {"Křešice u Děčína", 7}, {"Křešice u Děčína přívoz", 8},
          {"Boletice nad Labem", 10}, {"Těchlovice", 14}, {"Malé Březno nad Labem", 18},
          {"Velké Březno", 20}, {"Valtířov", 22}, {"Svádov", 24},
          {"Ústí nad Labem Střekov", 28}, {"Sebuzín", 37}, {"Libochovany", 42},
          {"Velké Žernoseky", 48}, {"Litoměřice město", 53}}},
        {9, "Liberec - Raspenava - Bílý Potok",
         {{"Liberec", 0}, {"Stráž nad Nisou", 4}, {"Krásná Studánka", 6},
          {"Mníšek u Liberce", 11}, {"Oldřichov v Hájích", 14}, {"Raspenava", 21},
          {"", std::nullopt},
          {"Raspenava", 0}, {"Luh pod Smrkem", 2}, {"Lužec pod Smrkem", 3},
          {"Hejnice", 5}, {"Bílý Potok pod Smrkem", 6}}},
        {10, "Liberec - Tanvald - Harrachov",
         {{"Liberec", 0}, {"Liberec - Rochlice", 2}, {"Vesec u Liberce", 4},
          {"Vratislavice nad Nisou", 5}, {"Proseč nad Nisou", 7},
          {"Jablonec nad Nisou dol.n.", 11}, {"Jablonec nad Nisou", 12},
          {"Jablonec nad Nisou zast.", 14}, {"Nová Ves nad Nisou", 15},
          {"Jablonecké Paseky", 16}, {"Lučany nad Nisou", 19}, {"Smržovka", 20},
          {"Smržovka střed", 22}, {"Smržovka dolní n.", 24}, {"Tanvald zastávka", 26},
          {"Tanvald", 27}, {"Desná", 28}, {"Dolní Polubný", 30},
          {"Kořenov zastávka", 32}, {"Kořenov", 34}, {"Harrachov", 39}}},
    };
    // clang-format on
    return all;
}

// One leg backwards: the stations in reverse order, each offset the leg's
// last offset minus the station's own.
void appendReversedLeg(std::vector<RouteStop>& out, const std::vector<RouteStop>& leg)
{
    const int last = *leg.back().offset;
    for (auto it = leg.rbegin(); it != leg.rend(); ++it)
        out.push_back({it->station, last - *it->offset});
}

} // namespace

const Route& route(int number)
{
    // A RouteSelection without a line has number 0; it is refused here, before the subtraction
    // below would turn it into a huge index.
    if (number < 1 || number > kRouteCount)
        throw std::out_of_range("route number");
    return catalogue()[static_cast<std::size_t>(number - 1)];
}

std::vector<RouteStop> routeList(int number, Direction direction)
{
    const std::vector<RouteStop>& out = route(number).outbound;
    if (direction == Direction::Tam)
        return out;

    // Split into legs at the empty rows, then run them back to front.
    std::vector<std::vector<RouteStop>> legs(1);
    for (const RouteStop& stop : out) {
        if (stop.station.empty())
            legs.emplace_back();
        else
            legs.back().push_back(stop);
    }
    std::vector<RouteStop> back;
    for (auto leg = legs.rbegin(); leg != legs.rend(); ++leg) {
        if (!back.empty())
            back.push_back({});
        appendReversedLeg(back, *leg);
    }
    return back;
}

} // namespace routes
