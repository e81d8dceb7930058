/*
 * Builds a sorted list of the passengers waiting for the conductor, which the other two queries
 * filter without reordering. passengerBeside keeps those who need no steps and cycles through
 * them; seatsWaitingToBuy keeps the buyers. Nothing is stored between calls, so the caller passes
 * in the seat open now.
 */
#include "play/waiting_passengers.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "walk/seat_reach.h"
#include "walk/walk.h"

namespace play {

namespace {
// How far seat n sits from the middle of the coach view, with the strip
// resting at a position.
int offCentre(int n, int position)
{
    const int centre = walk::seatLeft(n) + walk::Walk::restingOffset(position) + walk::kSeatWidth / 2;
    // Twice the distance, so an odd window width loses nothing to halving; only comparisons use
    // it.
    return std::abs(2 * centre - walk::kCoachWindowWidth);
}
} // namespace

std::vector<WaitingPassenger> waitingPassengers(const passengers::Seats& seats, int conductorAt)
{
    std::vector<WaitingPassenger> waiting;
    for (int n = 1; n <= passengers::kSeats; ++n) {
        if (!seats.taken(n) || !(seats.holdsOutTicket(n) || seats.wantsTicket(n)))
            continue;
        const int position = walk::positionShowing(n, conductorAt);
        waiting.push_back({n, seats.wantsTicket(n), position, std::abs(position - conductorAt)});
    }
    // The seat number as last key settles equal distances, so the cycling order stays the same
    // between presses.
    std::stable_sort(waiting.begin(), waiting.end(), [&](const WaitingPassenger& a, const WaitingPassenger& b) {
        return std::tuple(a.steps, offCentre(a.seat, conductorAt), a.seat)
            < std::tuple(b.steps, offCentre(b.seat, conductorAt), b.seat);
    });
    return waiting;
}

std::optional<int> passengerBeside(const passengers::Seats& seats, int conductorAt, std::optional<int> open)
{
    std::vector<int> seen;
    for (const WaitingPassenger& w : waitingPassengers(seats, conductorAt)) {
        if (w.steps == 0)
            seen.push_back(w.seat);
    }
    if (seen.empty())
        return std::nullopt;
    // With seen 14, 9, 11: open 9 gives 11, while open 11, none or a seat not listed gives 14.
    const auto at = open ? std::find(seen.begin(), seen.end(), *open) : seen.end();
    return at == seen.end() || at + 1 == seen.end() ? seen.front() : *(at + 1);
}

std::vector<int> seatsWaitingToBuy(const passengers::Seats& seats, int conductorAt)
{
    std::vector<int> buyers;
    for (const WaitingPassenger& w : waitingPassengers(seats, conductorAt)) {
        if (w.buys)
            buyers.push_back(w.seat);
    }
    return buyers;
}

} // namespace play
