#include "passengers/ticket_sale.h"

// What a passenger who buys his ticket on the train says; the conductor's
// sale itself is judged in ticket_sale.cpp.
TEXT_CONTEXT("passengers::Request");

namespace passengers {

namespace {

// What the passenger says about his fare, after what he asks for; nothing
// for the full fare.
core::PlayerText entitlement(const TicketRequest& r)
{
    switch (r.category) {
        case FareCategory::Full: return {};
        case FareCategory::Child:
            return r.persons == 1 ? PLAYER_TEXT("Je to pro dítě.") : PLAYER_TEXT("Je to pro dvě děti.");
        case FareCategory::Pupil: return r.persons == 1 ? PLAYER_TEXT("Jsem student.") : PLAYER_TEXT("Jsme studenti.");
    }
    return {};
}

} // namespace

core::PlayerText requestLine(const TicketRequest& r, const RideFacts& facts)
{
    const std::vector<std::string> to {facts.stops.at(static_cast<std::size_t>(r.to)).station};
    core::PlayerText asked;
    if (r.travelClass == 1)
        asked = r.persons == 1 ? PLAYER_TEXT("Do stanice %1, jednou, první třídou, prosím.").with(to)
                               : PLAYER_TEXT("Do stanice %1, dvakrát, první třídou, prosím.").with(to);
    else
        asked = r.persons == 1 ? PLAYER_TEXT("Do stanice %1, jednou, prosím.").with(to)
                               : PLAYER_TEXT("Do stanice %1, dvakrát, prosím.").with(to);
    return asked.followedBy(entitlement(r));
}

} // namespace passengers
