#include "play/ticket_offices.h"

#include "passengers/ticket_sale.h"
#include "play/game.h"
#include "play/facts_for_tickets.h"

namespace play {

OfficeRows officesOpen(const routes::Timetable& timetable, const passengers::RideFacts& facts)
{
    OfficeRows open {};
    for (int row = 1; row <= routes::kRows; ++row) {
        const std::string& station = timetable.row(row).station;
        if (station.empty())
            continue;
        // The office keeps no hours of its own: open at every call.
        open.at(static_cast<std::size_t>(row)) = passengers::hasTicketOffice(facts, facts.stopOf(station));
    }
    return open;
}

OfficeRows officesOpen(const Game& game)
{
    // The line chosen, not the passengers' facts of the ride before.
    OfficeRows open =
        officesOpen(game.timetable(), rideFacts(game.timetable(), game.ride().plan(), game.selection().route()));
    // During a ride the train calls only within its section.
    if (game.ride().running()) {
        for (int row = 1; row <= routes::kRows; ++row) {
            if (row < game.ride().plan().fromRow || row > game.ride().plan().toRow)
                open.at(static_cast<std::size_t>(row)) = false;
        }
    }
    return open;
}

} // namespace play
