/*
 * Performs a duty once it is due and fills in the sale form field by field before selling, through
 * the same calls on the game that a player's input would need.
 */
#include "sim/careful_conductor.h"

#include "play/game.h"

namespace sim {

void doDutyWhenDue(play::Game& game)
{
    if (game.ride().dutyPossible()
        && (game.ride().dutyStep() != ride::DutyStep::ReadyToDepart || game.ride().order() == ride::Order::Depart))
        game.pressDuty();
}

void sellAsAsked(play::Game& game)
{
    const passengers::TicketRequest& r = game.selling().request();
    // The request holds an index into the ride's stops while the form takes the station; at()
    // throws if the index is out of range.
    game.selling().typeDestination(game.rideFacts().stops.at(static_cast<std::size_t>(r.to)).station);
    game.selling().choosePersons(r.persons);
    game.selling().chooseCategory(r.category);
    game.selling().chooseClass(r.travelClass);
    game.selling().chooseSurcharge(r.surcharge);
    game.sellTicket();
}

} // namespace sim
