#pragma once

#include <array>

#include "passengers/ride_facts.h"
#include "routes/timetable.h"

namespace play {

// For each row of the timetable (1 .. 21; 0 unused), whether its station's
// ticket office is open when the train calls there: a passenger who
// boards there without a ticket owes the surcharge. An empty row has none.
using OfficeRows = std::array<bool, routes::kRows + 1>;
OfficeRows officesOpen(const routes::Timetable& timetable, const passengers::RideFacts& facts);

class Game;
// The same for the line the timetable shows now; during a ride only the
// rows of its section, where the train calls.
OfficeRows officesOpen(const Game& game);

} // namespace play
