#pragma once

#include <optional>
#include <string>

#include "core/player_text.h"

namespace passengers {
struct Ticket;
} // namespace passengers

namespace play {

class Game;

// What a screen reader says of the game: each control's name and what it
// tells, in the game's own words. The windows hand these to the toolkit's
// accessibility; the words about the game live here, beside the rules they
// describe.

// The line under the coach about the last judgement, as it is shown and
// read out: a wrong one begins "Chyba:", so it is not told by colour alone.
core::PlayerText judgementLine(const Game& game);

// A seat of the coach and who sits there: "Místo 14: cestující drží
// jízdenku", "Místo 14: cestující chce koupit jízdenku", "Místo 14: volné".
core::PlayerText seatSpoken(const Game& game, int seat);
// Whether the conductor sees seat n now, so a press on it reaches the
// passenger.
bool seatInReach(const Game& game, int seat);
// What a press on seat n does now: open the passenger's ticket or his
// sale, or why it cannot.
core::PlayerText seatPressSpoken(const Game& game, int seat);
// Where the conductor stands in the coach and which seats he sees.
core::PlayerText conductorSpoken(const Game& game);
// The duty button: what pressing it does now, or why it takes no press.
core::PlayerText dutySpoken(const Game& game);
// The dispatcher's order as a value: "Odjezd", or that there is none.
core::PlayerText orderSpoken(const Game& game);
// The clock's value, and the station the train stands at.
core::PlayerText clockSpoken(const Game& game);
core::PlayerText stationSpoken(const Game& game);
// A ticket read in the order a conductor checks it: its kind, when it is
// valid, from where to where, for how many and which class, the discount,
// the price, who issued it and its number.
core::PlayerText ticketSpoken(const passengers::Ticket& ticket);
// What is said as the conductor takes a ticket from seat n (its reading),
// or opens the sale for seat n's passenger (what he asks for).
core::PlayerText ticketOpenedSpoken(const Game& game, int seat);
core::PlayerText saleOpenedSpoken(const Game& game, int seat);
// The sale form's price: the amount, or that none is known yet.
core::PlayerText priceSpoken(std::optional<int> price);

} // namespace play
