/*
 * Turns game events into effects and delayed station announcements. An effect goes out at once,
 * while a departure stores the announcement's text and row and starts a timer, and announceNow
 * says them when it fires. The listener set by onHeard is told first, whether or not the sound is
 * on; the output is used only with the sound on. The end of a ride drops an announcement still
 * waiting.
 */
#include "listeners/sound_director.h"

#include <algorithm>

#include "ride/ride_plan.h"
#include "sound/announcements.h"
#include "sound/spoken_names.h"

namespace sound {

SoundDirector::SoundDirector(core::Scheduler& scheduler, const ride::Plan& plan, const SoundSwitches& switches,
                             SoundOutput& output)
    : plan_(plan),
      switches_(switches),
      output_(output),
      announcement_(scheduler, kAnnouncementDelay, [this] { announceNow(); })
{ }

std::string SoundDirector::announcementFor(const ride::Plan& plan, int row)
{
    const std::string& station = plan.stations.at(static_cast<std::size_t>(row));
    // Compared by stop, not by row number, so a last station that stands in two rows is announced
    // as the end in both.
    return plan.sameStop(row, plan.toRow) ? endStationAnnouncement(station) : nextStationAnnouncement(station);
}

std::vector<std::string> SoundDirector::rideAnnouncements(const ride::Plan& plan)
{
    std::vector<std::string> texts;
    // The ride's first station is left out, as the train already stands there: from row 2 to row
    // 5, rows 3, 4 and 5 are announced.
    for (int row = plan.fromRow + 1; row <= plan.toRow; ++row) {
        if (plan.stations.at(static_cast<std::size_t>(row)).empty())
            continue;
        std::string text = announcementFor(plan, row);
        if (std::find(texts.begin(), texts.end(), text) == texts.end())
            texts.push_back(std::move(text));
    }
    return texts;
}

void SoundDirector::handle(const play::GameEvent& event)
{
    using Kind = play::GameEvent::Kind;
    switch (event.kind) {
        case Kind::RideStarted:
            if (switches_.soundOn() && switches_.announcementsOn())
                output_.prepare(rideAnnouncements(plan_));
            break;
        case Kind::DepartureOrdered: play(Effect::Whistle); break;
        case Kind::Departed:
            play(Effect::Doors);
            if (event.row > 0 && !event.station.empty()) {
                pending_ = announcementFor(plan_, event.row);
                pendingRow_ = event.row;
                // The delay counts from the newest departure, whose text and row replace any still
                // waiting.
                announcement_.stop();
                announcement_.start();
            }
            break;
        case Kind::Arrived: play(Effect::Brakes); break;
        case Kind::LampsLit:
        case Kind::LampsOut: play(Effect::LampSwitch); break;
        case Kind::TicketInspected:
        case Kind::TicketSold: play(Effect::TicketPunch); break;
        case Kind::PenaltyCharged: play(Effect::Penalty); break;
        case Kind::ShiftClosed:
        case Kind::RideEndedEarly:
        case Kind::GameClosing:
            // Nothing more is said of a ride that is over.
            announcement_.stop();
            pending_.clear();
            pendingRow_ = 0;
            break;
        default: break;
    }
}

void SoundDirector::play(Effect effect)
{
    // Told before the switch is asked, so captions of effects appear with the sound off too.
    if (heard_)
        heard_({effect, {}, false});
    if (switches_.soundOn())
        output_.play(effect);
}

void SoundDirector::announceNow()
{
    announcement_.stop();
    // Announcements switched off silence the caption as well; the sound switch alone does not.
    // Both switches are read now, not at the departure.
    if (heard_ && switches_.announcementsOn() && !pending_.empty()) {
        const auto row = static_cast<std::size_t>(pendingRow_);
        heard_({std::nullopt, spokenStation(plan_.stations.at(row)), plan_.sameStop(pendingRow_, plan_.toRow)});
    }
    if (switches_.soundOn() && switches_.announcementsOn() && !pending_.empty())
        output_.announce(pending_);
    pending_.clear();
    pendingRow_ = 0;
}

} // namespace sound
