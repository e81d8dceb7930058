#include "core/game_clock.h"

namespace core {

Millis GameClock::timeOfDay() const { return timeOfDayAt(computer_.timeOfDay() + ahead()); }

// Game time that runs past midnight runs into the next day.
Day GameClock::today() const
{
    const Millis since = computer_.timeOfDay() + ahead();
    return computer_.today() + static_cast<Day>(since >= 0 ? since / kDayMs : (since - kDayMs + 1) / kDayMs);
}

} // namespace core
