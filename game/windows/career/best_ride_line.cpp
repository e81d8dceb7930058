#include "windows/career/best_ride_line.h"

#include "windows/forms/say.h"
#include "windows/forms/say_player_text.h"

#include "play/game.h"
#include "routes/departure_times.h"
#include "windows/journal/journal_texts.h"

TEXT_CONTEXT("career::BestRideLine");

namespace career {

BestRideLine::Shown BestRideLine::text(int ridesEnded)
{
    const routes::RouteSelection& chosen = game_.selection();
    if (chosen.route() == 0)
        return {};
    // The section as a ride over it would keep it: the stations of its rows.
    const routes::DepartureResult section =
        routes::computeDepartures(game_.timetable(), chosen.from(), chosen.to(), "0", "0");
    if (!section.times)
        return {};
    journal::RideRecord like;
    like.line = chosen.route();
    like.from = game_.timetable().row(section.times->fromRow).station;
    like.to = game_.timetable().row(section.times->toRow).station;
    // At the level and the hurry chosen for the next ride.
    like.terms.level = game_.level();
    like.terms.relaxed = game_.relaxedChosen();
    const Key key {like.line, like.from, like.to, static_cast<int>(like.terms.level), like.terms.relaxed, ridesEnded};
    if (read_ == key)
        return shown_;
    read_ = key;
    // The level stands on the screen beside it; the line names it on its tip.
    const std::optional<journal::RideRecord> best = journal_.bestRide(like);
    shown_.text = best ? SAY("Nejlepší jízda úseku: %1, body %2, trestné %3")
                             .arg(journal::texts::departureDateText(*best), QString::number(best->totals.points),
                                  QString::number(best->totals.penalty))
                       : SAY("Nejlepší jízda úseku: zatím žádná celá jízda.");
    shown_.tip = SAY("Nejlepší jízda zvoleného úseku na úrovni %1").arg(journal::texts::termsText(like.terms));
    return shown_;
}

} // namespace career
