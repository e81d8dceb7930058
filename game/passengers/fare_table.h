#pragma once

#include <array>
#include <utility>

#include "passengers/ticket.h"

namespace passengers {

// The fare of one adult in second class by distance: the least km of each
// band and its price in crowns.
constexpr std::array<std::pair<int, int>, 12> kFareBands = {{
    {1, 12},
    {5, 18},
    {10, 24},
    {15, 30},
    {20, 36},
    {25, 42},
    {30, 52},
    {40, 64},
    {50, 76},
    {60, 88},
    {70, 100},
    {80, 116},
}};

// One adult's second-class single fare for km (1 or more).
int baseFare(int km);

// What a ticket's price depends on.
struct Fare {
    TicketKind kind = TicketKind::Single;
    int km = 0;
    int persons = 1;
    int travelClass = 2;
    int discount = 0; // per cent, from the fare category
    bool surcharge = false; // a written ticket's, see kSurcharge
};

// What a ticket written on the train costs more where the passenger boarded
// at a station whose ticket office was open.
constexpr int kSurcharge = 20;

// The fare a ticket was priced by (a pass has no km: 0).
Fare fareOf(const Ticket& ticket);

// The price a ticket of a kind shows: the base fare for its km, times its
// persons, half as much again in first class, less its discount; a return
// ticket is two singles less 10 %, a week's season ticket ten singles less
// 40 %, a ticket written on the train a single, with kSurcharge added
// where it carries the surcharge. A pass
// costs what the pass costs, whatever the distance.
int ticketPrice(const Fare& fare);

} // namespace passengers
