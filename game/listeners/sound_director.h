#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/scheduler.h"
#include "play/game_events.h"
#include "sound/sound_output.h"
#include "sound/sound_switches.h"

namespace ride {
struct Plan;
}

namespace sound {

// Turns what happens in the game into sounds: the whistle at the order to
// depart, the doors and then the next station's announcement at a
// departure, the brakes at an arrival, the lamps' switch, the punch at an
// inspection and a low tone for a penalty point.
class SoundDirector {
public:
    // How long after the departure the announcement starts: once the doors
    // (Effect::Doors) have shut.
    static constexpr core::Millis kAnnouncementDelay = 3500;

    // What the game makes heard at a moment, whether or not the sound is
    // on: an effect, or the announcer (the station as he says it, and
    // whether it is the end of the line).
    struct Heard {
        std::optional<Effect> effect;
        std::string station;
        bool endStation = false;
    };

    // plan: the ride's plan as the game keeps it (read at each event).
    SoundDirector(core::Scheduler& scheduler, const ride::Plan& plan, const SoundSwitches& switches,
                  SoundOutput& output);

    void handle(const play::GameEvent& event);
    // Tells fn of everything heard from now on (the captions write it).
    void onHeard(std::function<void(const Heard&)> fn) { heard_ = std::move(fn); }
    // While the ride stands (a pause), the announcement waiting for the
    // doors waits with it, and is said once the ride goes on.
    void hold(bool held) { held ? announcement_.hold() : announcement_.resume(); }

    // The announcement said after departing towards a row of this plan.
    static std::string announcementFor(const ride::Plan& plan, int row);
    // Every announcement of a ride on this plan, in order, each once.
    static std::vector<std::string> rideAnnouncements(const ride::Plan& plan);

private:
    void play(Effect effect);
    void announceNow();

    const ride::Plan& plan_;
    const SoundSwitches& switches_;
    SoundOutput& output_;
    core::Timer announcement_;
    std::string pending_;
    int pendingRow_ = 0;
    std::function<void(const Heard&)> heard_;
};

} // namespace sound
