#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/random.h"
#include "passengers/fare_table.h"
#include "passengers/ticket_check.h"
#include "passengers/ticket_maker.h"
#include "passengers/ticket_sale.h"
#include "play/facts_for_tickets.h"
#include "routes/route_selection.h"

#include "line_facts.h"

namespace {

using passengers::FareCategory;
using passengers::TicketRequest;
using passengers::WrittenTicket;

// The fare table as the guide states it, worked out here on its own: the
// band's fare per person, half as much again in first class, half of it
// for a child or a pupil, and 20 Kč where the surcharge is owed.
int guidePrice(int km, int persons, int travelClass, FareCategory category, bool surcharge)
{
    int single = passengers::baseFare(km) * persons;
    if (travelClass == 1)
        single = single * 3 / 2;
    if (category != FareCategory::Full)
        single = single / 2;
    return single + (surcharge ? 20 : 0);
}

constexpr core::Minute kNoon = 20605 * core::kMinutesPerDay + 12 * 60;

} // namespace

// Every line both ways, every boarding stop and destination, every fare
// category, persons, class and surcharge: the price the form shows for
// what is written is the fare table's, the sale of exactly what was asked
// is right and any one thing written otherwise is wrong, and the ticket
// sold is valid all the way to its destination.
TEST(TicketSale, PriceAndVerdictOverEveryLineDirectionCategoryPersonsAndSurcharge)
{
    int sales = 0;
    for (int line = 1; line <= routes::kRouteCount; ++line) {
        for (routes::Direction d : {routes::Direction::Tam, routes::Direction::Zpet}) {
            const passengers::RideFacts facts = lineFacts(line, d);
            for (int from = facts.firstStop; from < facts.lastStop; ++from) {
                TicketRequest r;
                r.from = from;
                r.surcharge = passengers::hasTicketOffice(facts, from);
                const std::vector<int> ahead = passengers::destinations(facts, r);
                ASSERT_EQ(ahead.size(), static_cast<std::size_t>(facts.lastStop - from)) << line;
                for (int to : ahead) {
                    r.to = to;
                    const int km = std::abs(facts.stops[static_cast<std::size_t>(to)].km
                                            - facts.stops[static_cast<std::size_t>(from)].km);
                    for (int c = 0; c < passengers::kFareCategories; ++c) {
                        for (int persons = 1; persons <= 2; ++persons) {
                            for (int travelClass = 1; travelClass <= 2; ++travelClass) {
                                r.category = static_cast<FareCategory>(c);
                                r.persons = persons;
                                r.travelClass = travelClass;
                                const std::string where = "line " + std::to_string(line) + " "
                                    + facts.stops[static_cast<std::size_t>(from)].station + " -> "
                                    + facts.stops[static_cast<std::size_t>(to)].station + " category "
                                    + std::to_string(c) + " persons " + std::to_string(persons) + " class "
                                    + std::to_string(travelClass);
                                const WrittenTicket asked {to, persons, r.category, travelClass, r.surcharge};
                                for (bool surcharge : {false, true}) {
                                    WrittenTicket w = asked;
                                    w.surcharge = surcharge;
                                    EXPECT_EQ(passengers::salePrice(w, r, facts),
                                              guidePrice(km, persons, travelClass, r.category, surcharge))
                                        << where;
                                }
                                const passengers::SaleVerdict right = passengers::checkSale(asked, r, facts);
                                EXPECT_TRUE(right.right) << where;
                                EXPECT_EQ(right.line.filled(),
                                          "Správně, jízdenka prodána za "
                                              + std::to_string(*passengers::salePrice(asked, r, facts)) + " Kč.")
                                    << where;
                                // One thing written otherwise each time.
                                std::vector<WrittenTicket> wrong;
                                for (int other : ahead) {
                                    if (other != to)
                                        wrong.push_back({other, persons, r.category, travelClass, r.surcharge});
                                }
                                wrong.push_back({-1, persons, r.category, travelClass, r.surcharge});
                                wrong.push_back({to, 3 - persons, r.category, travelClass, r.surcharge});
                                wrong.push_back({to, 4, r.category, travelClass, r.surcharge});
                                for (int oc = 0; oc < passengers::kFareCategories; ++oc) {
                                    if (oc != c)
                                        wrong.push_back(
                                            {to, persons, static_cast<FareCategory>(oc), travelClass, r.surcharge});
                                }
                                wrong.push_back({to, persons, r.category, 3 - travelClass, r.surcharge});
                                wrong.push_back({to, persons, r.category, travelClass, !r.surcharge});
                                for (const WrittenTicket& w : wrong) {
                                    const passengers::SaleVerdict v = passengers::checkSale(w, r, facts);
                                    EXPECT_FALSE(v.right) << where << " written to " << w.to;
                                    EXPECT_FALSE(v.line.empty()) << where;
                                }
                                // The ticket the passenger then holds is valid
                                // at every stop to his destination.
                                const passengers::Ticket t = passengers::issuedTicket(asked, r, facts, kNoon, ++sales);
                                EXPECT_EQ(t.price, *passengers::salePrice(asked, r, facts)) << where;
                                for (int stop = from; stop <= to; ++stop)
                                    EXPECT_EQ(passengers::ticketFault(t, facts, {stop, kNoon + 30}).filled(), "")
                                        << where << " at stop " << stop;
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(sales, 5000);
}

// Who boards without a ticket: nobody at a share of 0; at a halt or a small
// station the share itself, at a station with a ticket office a quarter
// of it; nobody at the ride's last stop. The requests ask for a stop ahead
// and owe the surcharge exactly where the office was open.
TEST(TicketSale, TicketlessPassengersAndTheirRequests)
{
    const passengers::RideFacts facts = lineFacts(1, routes::Direction::Tam);
    const struct {
        const char* station;
        bool office;
    } stops[] = {
        {"Bakov nad Jizerou", true}, {"Bělá pod Bezdězem zast.", false}, {"Doksy", false},
        {"Česká Lípa", true},        {"Jedlová zast.", false},
    };
    for (const auto& s : stops) {
        const int stop = facts.stopOf(s.station);
        ASSERT_GE(stop, 0) << s.station;
        EXPECT_EQ(passengers::hasTicketOffice(facts, stop), s.office) << s.station;
        EXPECT_EQ(passengers::ticketlessShare(facts, stop, 0), 0) << s.station;
        EXPECT_EQ(passengers::ticketlessShare(facts, stop, 20), s.office ? 50 : 200) << s.station;
    }
    EXPECT_EQ(passengers::ticketlessShare(facts, facts.lastStop, 50), 0);
    core::Random random(5);
    for (int from = facts.firstStop; from < facts.lastStop; ++from) {
        for (int i = 0; i < 20; ++i) {
            const TicketRequest r = passengers::makeRequest(random, facts, from);
            EXPECT_GT(r.to, from);
            EXPECT_LE(r.to, facts.lastStop);
            EXPECT_EQ(r.surcharge, passengers::hasTicketOffice(facts, from));
            EXPECT_FALSE(passengers::requestLine(r, facts).filled().empty());
        }
    }
}

// What the passenger says, in the player's one line.
TEST(TicketSale, TheRequestInOneLine)
{
    const passengers::RideFacts facts = lineFacts(1, routes::Direction::Tam);
    const int doksy = facts.stopOf("Doksy");
    const struct {
        int persons;
        FareCategory category;
        int travelClass;
        const char* said;
    } cases[] = {
        {1, FareCategory::Pupil, 2, "Do stanice Doksy, jednou, prosím. Jsem student."},
        {2, FareCategory::Full, 2, "Do stanice Doksy, dvakrát, prosím."},
        {1, FareCategory::Child, 1, "Do stanice Doksy, jednou, první třídou, prosím. Je to pro dítě."},
        {2, FareCategory::Pupil, 1, "Do stanice Doksy, dvakrát, první třídou, prosím. Jsme studenti."},
    };
    for (const auto& c : cases) {
        const TicketRequest r {0, doksy, c.persons, c.category, c.travelClass, true};
        EXPECT_EQ(passengers::requestLine(r, facts).filled(), c.said);
    }
}

// A ticket written on the train is the game's own railway's, as every
// ticket a passenger brings aboard is.
TEST(TicketSale, ASoldTicketIsTheGamesOwnRailways)
{
    const passengers::RideFacts facts = lineFacts(1, routes::Direction::Tam);
    core::Random random(3);
    const TicketRequest r = passengers::makeRequest(random, facts, facts.firstStop);
    const WrittenTicket asked {r.to, r.persons, r.category, r.travelClass, r.surcharge};
    const passengers::Ticket sold = passengers::issuedTicket(asked, r, facts, kNoon, 1);
    const passengers::Ticket brought = passengers::makeTicket(random, 0, facts, facts.firstStop, kNoon);
    EXPECT_EQ(sold.carrier, "KSŽ");
    EXPECT_EQ(sold.carrier, brought.carrier);
}
