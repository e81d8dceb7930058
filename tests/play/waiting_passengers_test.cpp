#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../passengers/line_facts.h"
#include "play/ticket_offices.h"
#include "play/waiting_passengers.h"

namespace {

using play::WaitingPassenger;

// Passengers in seats: those with a ticket hold it out, the buyers hold
// out coins, the judged and the served hold out nothing.
struct Coach {
    passengers::Seats seats;
    Coach& ticket(int n)
    {
        seats.seat(n, {});
        return *this;
    }
    Coach& buyer(int n)
    {
        seats.seatWithoutTicket(n, {}, {});
        return *this;
    }
    Coach& judged(int n)
    {
        seats.seat(n, {});
        seats.judge(n);
        return *this;
    }
};

std::vector<int> seatsOf(const std::vector<WaitingPassenger>& waiting)
{
    std::vector<int> seats;
    for (const WaitingPassenger& w : waiting)
        seats.push_back(w.seat);
    return seats;
}

// Nearest first: by the steps of the walk to see them, then by how near
// the middle of the view they sit, then by seat; nobody who waits for
// nothing.
TEST(WaitingPassengers, NearestFirst)
{
    Coach coach;
    coach.ticket(72).buyer(34).ticket(1).judged(5).buyer(6).ticket(20).buyer(17);
    struct Case {
        int conductorAt;
        std::vector<int> seats;
    } cases[] = {
        // From the front end: seats 1 and 6 in view (1 nearer the middle),
        // then 17 and 20 of one column (two steps), 34 (four), 72 (nine).
        {0, {1, 6, 17, 20, 34, 72}},
        // From the rear end: 72 in view, 34 five steps towards the front.
        {10, {72, 34, 17, 20, 6, 1}},
        // In mid-coach at 4: 34 in view, 17 and 20 one step back.
        {4, {34, 17, 20, 6, 1, 72}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(seatsOf(play::waitingPassengers(coach.seats, c.conductorAt)), c.seats) << "at " << c.conductorAt;
    const std::vector<WaitingPassenger> fromFront = play::waitingPassengers(coach.seats, 0);
    EXPECT_EQ(fromFront.at(2), (WaitingPassenger {17, true, 2, 2}));
    EXPECT_EQ(play::seatsWaitingToBuy(coach.seats, 0), (std::vector<int> {6, 17, 34}));
    EXPECT_EQ(play::seatsWaitingToBuy(coach.seats, 10), (std::vector<int> {34, 17, 6}));
}

// The key that opens the passenger beside the conductor: the nearest of
// those he sees, the next one at the next press, round again; nobody he
// must walk to.
TEST(WaitingPassengers, BesideTheConductor)
{
    Coach coach;
    coach.ticket(72).buyer(34).ticket(1).judged(5).buyer(6).ticket(20).buyer(17);
    struct Case {
        int conductorAt;
        std::optional<int> open;
        std::optional<int> seat;
    } cases[] = {
        {0, std::nullopt, 1},  {0, 1, 6},   {0, 6, 1}, {0, 72, 1}, {10, std::nullopt, 72}, {10, 72, 72}, {4, 17, 34},
        {2, std::nullopt, 17}, {2, 17, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(play::passengerBeside(coach.seats, c.conductorAt, c.open), c.seat)
            << "at " << c.conductorAt << ", open " << c.open.value_or(0);
    EXPECT_EQ(play::passengerBeside(Coach().judged(1).seats, 0, std::nullopt), std::nullopt) << "nobody waits";
    EXPECT_EQ(play::passengerBeside(Coach().ticket(72).seats, 0, std::nullopt), std::nullopt) << "he must walk to him";
}

// The timetable marks the rows whose station's office is open: the
// line's ends and the junctions, never a halt; nothing on empty rows.
TEST(TicketOffices, OpenWhereAPassengerOwesTheSurcharge)
{
    routes::Timetable timetable;
    routes::RouteSelection selection(timetable);
    selection.chooseRoute(1);
    const passengers::RideFacts facts = lineFacts(1, routes::Direction::Tam);
    const play::OfficeRows open = play::officesOpen(timetable, facts);
    std::vector<std::string> marked;
    for (int row = 1; row <= routes::kRows; ++row) {
        EXPECT_EQ(open.at(static_cast<std::size_t>(row)),
                  !timetable.row(row).station.empty()
                      && passengers::hasTicketOffice(facts, facts.stopOf(timetable.row(row).station)))
            << row;
        if (open.at(static_cast<std::size_t>(row)))
            marked.push_back(timetable.row(row).station);
    }
    EXPECT_EQ(marked, (std::vector<std::string> {"Bakov nad Jizerou", "Česká Lípa", "Jedlová"}));
    EXPECT_FALSE(open.at(0));
}

} // namespace
