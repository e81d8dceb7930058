#include "windows/career/best_ride_line.h"

#include "windows/forms/say.h"
#include "windows/forms/say_player_text.h"

#include "play/game.h"
#include "routes/departure_times.h"
#include "windows/journal/journal_texts.h"

TEXT_CONTEXT("career::BestRideLine");

namespace career {

QString BestRideLine::text(int ridesEnded)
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
    like.terms = game_.rideTerms();
    const Key key {like.line, like.from, like.to, static_cast<int>(like.terms.level), like.terms.relaxed, ridesEnded};
    if (read_ == key)
        return text_;
    read_ = key;
    const QString level = journal::texts::termsText(like.terms);
    const std::optional<journal::RideRecord> best = journal_.bestRide(like);
    text_ = best ? SAY("Nejlepší jízda úseku (%1): %2, body %3, trestné %4")
                       .arg(level, journal::texts::departureDateText(*best), QString::number(best->totals.points),
                            QString::number(best->totals.penalty))
                 : SAY("Nejlepší jízda úseku (%1): zatím žádná celá jízda.").arg(level);
    return text_;
}

} // namespace career
