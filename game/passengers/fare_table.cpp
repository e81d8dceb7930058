/*
 * Prices a ticket in whole crowns from its distance band, dropping any fraction at each percentage
 * step before the next.
 */
#include "passengers/fare_table.h"

namespace passengers {

int baseFare(int km)
{
    int price = kFareBands.front().second;
    // The bands must ascend, since the last one reached wins: 12 km passes 1, 5 and 10 and costs
    // 24.
    for (const auto& [least, fare] : kFareBands) {
        if (km >= least)
            price = fare;
    }
    return price;
}

Fare fareOf(const Ticket& t) { return {t.kind, t.km.value_or(0), t.persons, t.travelClass, t.discount, t.surcharge}; }

int ticketPrice(const Fare& fare)
{
    // Flat prices return before km is read; fareOf gives 0 for a missing one.
    switch (fare.kind) {
        case TicketKind::Staff: return 0;
        case TicketKind::Junior: return 290;
        case TicketKind::JuniorIsic: return 250;
        case TicketKind::Senior: return 290;
        default: break;
    }
    int single = baseFare(fare.km) * fare.persons;
    if (fare.travelClass == 1)
        single = single * 3 / 2;
    single = single * (100 - fare.discount) / 100;
    switch (fare.kind) {
        // Multiplying before dividing cuts the fraction only once here: a single of 24 gives 4320
        // / 100, so 43.
        case TicketKind::Return: return single * 2 * 90 / 100;
        case TicketKind::Weekly: return single * 10 * 60 / 100;
        case TicketKind::Written: return single + (fare.surcharge ? kSurcharge : 0);
        default: return single;
    }
}

} // namespace passengers
