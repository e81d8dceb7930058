#include "career/level_values.h"

TEXT_CONTEXT("career::Level");

namespace career {

// A boarding tick looks at the rotation every 400 ms, 40 of its 10 ms
// ticks: a level's rotation lasts a number of ticks that shares no factor
// with 40 (43, 63, 71), or boarding would meet only some of its stages.
LevelValues levelValues(Level level)
{
    using passengers::FlawSubtlety;
    LevelValues values;
    switch (level) {
        case Level::Custom: break;
        case Level::Novice:
            // Few passengers, nearly all with a single ticket, and one plain
            // flaw on a ticket now and then.
            values.choice = {2, {22, 3, 4, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 3};
            values.flaws = FlawSubtlety::Plain;
            break;
        case Level::Conductor:
            values.choice = {4, {23, 4, 8, 2, 6, 2, 3, 1, 2, 1, 3, 1, 2, 1, 3, 1}, 5};
            values.flaws = FlawSubtlety::All;
            values.bulletin = true;
            break;
        case Level::TrainManager:
            // A full coach of every kind of ticket, a fifth of them wrong in
            // ways only the timetable, the date or the bulletin show.
            values.choice = {5, {15, 4, 8, 3, 8, 3, 6, 2, 3, 2, 4, 2, 3, 2, 4, 2}, 10};
            values.flaws = FlawSubtlety::Subtle;
            values.bulletin = true;
            break;
    }
    return values;
}

Level levelAfterSettings(Level chosen, const passengers::SettingsChoice& settings)
{
    if (chosen != Level::Custom && levelValues(chosen).choice == settings)
        return chosen;
    return Level::Custom;
}

core::PlayerText flawsLine(passengers::FlawSubtlety flaws)
{
    switch (flaws) {
        case passengers::FlawSubtlety::Plain:
            return PLAYER_TEXT("Vady jízdenek: jen na první pohled zřejmé (prošlé datum, jiná trať).");
        case passengers::FlawSubtlety::Subtle:
            return PLAYER_TEXT("Vady jízdenek: skryté, poznáte je podle jízdního řádu, data nebo oběžníku.");
        case passengers::FlawSubtlety::All: break;
    }
    return PLAYER_TEXT("Vady jízdenek: všechny druhy.");
}

core::PlayerText bulletinLine(bool holds)
{
    return holds ? PLAYER_TEXT("Oběžník dne platí.") : PLAYER_TEXT("Oběžník dne neplatí.");
}

} // namespace career
