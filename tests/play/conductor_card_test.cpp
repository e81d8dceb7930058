/*
 * Checks the sentences the conductor's card shows, and the reasons it gives when an action is
 * unavailable, from hand-filled DutyFacts without a running game. Each row describes one moment of
 * a ride, and the functions under test turn it into text that must match to the letter, no-break
 * spaces included. The tests share nothing, so a changed wording or rule shows up as the named
 * moment that no longer fits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "play/conductor_card.h"

using play::DutyFacts;
using ride::DutyStep;
using ride::Order;

// The rows also fix which instruction wins. While the train stands, a conductor in mid-coach is
// told to walk before any duty is named; a running countdown is then added behind, as in the row
// with 5 s left. An empty reason does not mean a duty is due: with the lamps lit and no order yet,
// the line says to wait and the reason stays empty.
TEST(ConductorCard, TheDutyLineForEachMomentOfARide)
{
    // The facts are filled by position, so swapping two bool members of DutyFacts would still
    // compile and quietly change what the rows mean. The seventh value is the seconds left to
    // report, with {} for no countdown; rows that end there leave the later members at their
    // defaults.
    struct Case {
        const char* moment;
        DutyFacts facts;
        const char* duty;
        const char* dutyReason;
    } cases[] = {
        {"before the first ride",
         {false, DutyStep::LightLamps, Order::None, false, false, false, {}},
         "",
         "Nejdříve zvolte trať a odjezd a stiskněte OK."},
        {"after the shift is closed, the line still chosen",
         {false, DutyStep::CloseShift, Order::None, true, false, true, {}},
         "",
         "Další jízdu začnete tlačítkem OK."},
        {"first station, lamps dark",
         {true, DutyStep::LightLamps, Order::None, true, true, false, {}},
         "Rozsviťte koncovky.",
         ""},
        {"first station, lamps lit",
         {true, DutyStep::ReadyToDepart, Order::None, true, true, false, {}},
         "Počkejte na rozkaz Odjezd.",
         ""},
        {"order given",
         {true, DutyStep::ReadyToDepart, Order::Depart, true, true, false, {}},
         "Hlaste Pohotovi k odjezdu.",
         ""},
        {"order given, the train leaves in 12 s without a report",
         {true, DutyStep::ReadyToDepart, Order::Depart, true, true, false, 12},
         "Ohlaste pohotovost do 12\u00A0s.",
         ""},
        {"order given, 5 s left, the conductor in mid-coach",
         {true, DutyStep::ReadyToDepart, Order::Depart, true, false, false, 5},
         "Jděte na kterýkoli konec vozu (← nebo →). Ohlaste pohotovost do 5\u00A0s.",
         "Hlásit lze jen z konce vozu."},
        {"standing in mid-coach",
         {true, DutyStep::ReadyToDepart, Order::Depart, true, false, false, {}},
         "Jděte na kterýkoli konec vozu (← nebo →).",
         "Hlásit lze jen z konce vozu."},
        {"lamps dark in mid-coach",
         {true, DutyStep::LightLamps, Order::None, true, false, false, {}},
         "Jděte na kterýkoli konec vozu (← nebo →).",
         "Hlásit lze jen z konce vozu."},
        {"running, somebody holds out a ticket",
         {true, DutyStep::ReadyToDepart, Order::None, false, false, false, {}, true},
         "Kontrolujte jízdenky.",
         "Vlak ještě nestojí ve stanici."},
        {"running, nobody holds out a ticket",
         {true, DutyStep::ReadyToDepart, Order::None, false, false, false, {}, false},
         "Počkejte na příští stanici.",
         "Vlak ještě nestojí ve stanici."},
        {"last station", {true, DutyStep::LampsOut, Order::RideOver, true, true, false, {}}, "Zhasněte koncovky.", ""},
        {"lamps out", {true, DutyStep::CloseShift, Order::RideOver, true, true, false, {}}, "Uzavřete směnu.", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(play::dutyLine(c.facts).filled(), c.duty) << c.moment;
        EXPECT_EQ(play::dutyUnavailableReason(c.facts).filled(), c.dutyReason) << c.moment;
    }
}

TEST(ConductorCard, WalkingOnlyDuringARide)
{
    EXPECT_EQ(play::walkUnavailableReason({false, DutyStep::LightLamps, Order::None, false, false, false, {}}).filled(),
              "Vozem lze procházet jen během jízdy.");
    // Standing in a station with the lamps still dark does not forbid walking; only the first
    // value, whether a ride is on, differs in effect here.
    EXPECT_EQ(play::walkUnavailableReason({true, DutyStep::LightLamps, Order::None, true, true, false, {}}).filled(),
              "");
}

TEST(ConductorCard, OkStartsARideOnceALineIsChosen)
{
    EXPECT_EQ(
        play::startUnavailableReason({false, DutyStep::LightLamps, Order::None, false, false, false, {}}).filled(),
        "Nejdříve zvolte trať v rámečku „Kam chcete jet ?“.");
    // The step left over from the closed shift does not hold up a new start: with the sixth value
    // true, a line is chosen and no reason remains.
    EXPECT_EQ(play::startUnavailableReason({false, DutyStep::CloseShift, Order::None, true, false, true, {}}).filled(),
              "");
}

// Who waits to buy a ticket: the seats, nearest first, five at most; from
// the departure towards the end station first how many are left, and at
// the end station before the duty that ends the ride.
TEST(ConductorCard, TheSeatsWaitingToBuy)
{
    // Keeps the rows to what matters for waiting buyers: a ride is always on, with no countdown
    // and no ticket held out, so neither of those can add to or replace the expected sentence.
    const auto facts = [](DutyStep step, Order order, bool stands, bool possible, std::vector<int> seats,
                          bool towardsEnd) {
        DutyFacts f {true, step, order, stands, possible, false, {}, false};
        // The order given is the order shown: 34, 12, 50 comes out unsorted, so nearest first is
        // up to whoever fills the list.
        f.waitingToBuy = std::move(seats);
        f.towardsEnd = towardsEnd;
        return f;
    };
    // Buyers replace the waiting sentence but give way to an order to depart. With seven seats the
    // count stays 7 while 1 to 5 are named and "…" takes the place of the rest. At the end station
    // the duty, or the walk to a coach end, follows the seats; with an empty list the duty stands
    // alone.
    struct Case {
        const char* moment;
        DutyFacts facts;
        const char* duty;
    } cases[] = {
        {"running, one waits", facts(DutyStep::ReadyToDepart, Order::None, false, false, {34}, false),
         "Na místě 34 čeká cestující bez jízdenky."},
        {"running, three wait", facts(DutyStep::ReadyToDepart, Order::None, false, false, {34, 12, 50}, false),
         "Na místech 34, 12, 50 čeká 3 cestujících bez jízdenky."},
        {"running, seven wait: the nearest five named",
         facts(DutyStep::ReadyToDepart, Order::None, false, false, {1, 2, 3, 4, 5, 6, 7}, false),
         "Na místech 1, 2, 3, 4, 5 … čeká 7 cestujících bez jízdenky."},
        {"running to the end station, seven wait",
         facts(DutyStep::ReadyToDepart, Order::None, false, false, {1, 2, 3, 4, 5, 6, 7}, true),
         "Ještě 7 cestujících čeká na jízdenku. Na místech 1, 2, 3, 4, 5 …"},
        {"standing before the order", facts(DutyStep::ReadyToDepart, Order::None, true, true, {9, 4}, false),
         "Na místech 9, 4 čeká 2 cestujících bez jízdenky."},
        {"the order stands: the report first", facts(DutyStep::ReadyToDepart, Order::Depart, true, true, {9, 4}, false),
         "Hlaste Pohotovi k odjezdu."},
        {"running to the end station", facts(DutyStep::ReadyToDepart, Order::None, false, false, {34, 12, 50}, true),
         "Ještě 3 cestujících čeká na jízdenku. Na místech 34, 12, 50."},
        {"at the end station, lamps to put out", facts(DutyStep::LampsOut, Order::RideOver, true, true, {4}, true),
         "Ještě 1 cestujících čeká na jízdenku. Na místech 4. Zhasněte koncovky."},
        {"at the end station, the shift to close",
         facts(DutyStep::CloseShift, Order::RideOver, true, true, {4, 9}, true),
         "Ještě 2 cestujících čeká na jízdenku. Na místech 4, 9. Uzavřete směnu."},
        {"at the end station, in mid-coach", facts(DutyStep::CloseShift, Order::RideOver, true, false, {4, 9}, true),
         "Ještě 2 cestujících čeká na jízdenku. Na místech 4, 9. Jděte na kterýkoli konec vozu (← nebo →)."},
        {"at the end station, nobody waits", facts(DutyStep::CloseShift, Order::RideOver, true, true, {}, true),
         "Uzavřete směnu."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(play::dutyLine(c.facts).filled(), c.duty) << c.moment;
}
