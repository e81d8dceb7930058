#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/player_text.h"
#include "play/keys_shown.h"
#include "ride/duty.h"

namespace play {

class Game;

// What the conductor's card tells the player: what to do now, where the
// train is, how late it is and today's date. Each is one short line, empty
// where there is nothing to say.
struct ConductorCard {
    core::PlayerText duty;
    // Standing, the station and when the train leaves it; running, where
    // from, where to and when it arrives there by the timetable.
    core::PlayerText nextStation;
    core::PlayerText delay;
    // Today's date, which tickets are valid on.
    core::PlayerText date;
    // How far the game's clock runs ahead of the computer's, once time was
    // sped up in this ride: short, and in words.
    core::PlayerText ahead;
    core::PlayerText aheadInWords;
    // The ride's goal: how far it has come ("Cíl: 2 z 4"), and the goal
    // itself in full.
    core::PlayerText goal;
    core::PlayerText goalInFull;
    // The rules of the day's bulletin that bear on the ticket in the
    // conductor's hands.
    core::PlayerText reminder;
};

// The facts the duty line and the buttons' reasons depend on.
struct DutyFacts {
    bool riding = false;
    ride::DutyStep step = ride::DutyStep::LightLamps;
    ride::Order order = ride::Order::None;
    bool standsAtStation = false;
    bool dutyPossible = false;
    // Between rides: a line is chosen, so OK starts the next ride.
    bool rideCanStart = false;
    // Whole seconds left to report ready before the train leaves without
    // the report, while that time runs.
    std::optional<int> secondsToReport;
    // Somebody in the coach holds out a ticket now (or it is in the
    // conductor's hands).
    bool ticketsHeldOut = false;
    // The seats whose passengers wait to buy a ticket, nearest to the
    // conductor first.
    std::vector<int> waitingToBuy = {};
    // The train runs to the ride's end station or stands there: whoever
    // still waits to buy gets off there, and is charged for it.
    bool towardsEnd = false;
    // The ride stands: paused, or the close question is open.
    bool held = false;
    bool paused = false;
    // The keys the lines name.
    KeysShown keys = {};
};

// The most waiting seats the card names.
constexpr std::size_t kSeatsNamed = 5;

DutyFacts dutyFacts(const Game& game, const KeysShown& keys = {});

// What the player should do now.
core::PlayerText dutyLine(const DutyFacts& facts);
// The seats waiting to buy, the nearest kSeatsNamed of them ("34, 12, 50").
std::string seatList(const std::vector<int>& seats);
// Why the duty button takes no click now; empty while it does.
core::PlayerText dutyUnavailableReason(const DutyFacts& facts);
// Why the walk buttons take no click now; empty while they do.
core::PlayerText walkUnavailableReason(const DutyFacts& facts);
// Why OK on the new-ride screen takes no click now; empty while it does.
core::PlayerText startUnavailableReason(const DutyFacts& facts);

ConductorCard conductorCard(const Game& game, const KeysShown& keys = {});

} // namespace play
