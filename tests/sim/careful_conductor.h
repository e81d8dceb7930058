#pragma once

namespace play {
class Game;
}

namespace sim {

// What a careful conductor does as a duty comes due: every duty at once,
// the report "Pohotovi k odjezdu" only once the order "Odjezd" stands.
void doDutyWhenDue(play::Game& game);

// The sale form open: the ticket written exactly as the passenger asks for
// it, and sold.
void sellAsAsked(play::Game& game);

} // namespace sim
