#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/player_text.h"
#include "core/scheduler.h"
#include "play/game_events.h"
#include "play/keys_shown.h"

namespace play {

// Faster time between stations: game time runs at one of these factors
// while the player speeds it up.
constexpr std::array<int, 3> kFastFactors {5, 10, 30};
constexpr int kDefaultFastFactor = 10;
// Fast time stops this much game time before the next arrival or the
// first station's departure, so every duty comes in real time.
constexpr core::Millis kFastStopsBefore = 60000;

constexpr bool isFastFactor(int factor)
{
    return std::find(kFastFactors.begin(), kFastFactors.end(), factor) != kFastFactors.end();
}

// What decides whether time can be sped up now.
struct FastTimeFacts {
    bool riding = false;
    bool messageShown = false;
    bool standsAtStation = false;
    bool waitsAtFirstStation = false;
    bool lampsLit = false;
    // Game time left until the next arrival or the first station's
    // departure order; none when none is to come.
    std::optional<core::Millis> untilNextEvent;
    // The ride stands still: paused, or the close question is open.
    bool rideHeld = false;
    // The keys the reasons and the tip name.
    KeysShown keys = {};
};

// Why time cannot be sped up now; empty while it can.
core::PlayerText fastTimeRefusal(const FastTimeFacts& facts);

// The faster-time button's tooltip: what a press does now (speed up until a
// minute before the departure or the arrival, or stop speeding up while the
// game's clock keeps its lead to the ride's end), or why it cannot.
core::PlayerText fastTimeTip(const FastTimeFacts& facts, bool fast);

// Faster time itself: whether game time runs ahead now and by which factor.
// A press speeds game time up where fastTimeRefusal allows it, or stops it;
// it stops by itself a minute of game time before the next station event,
// and wherever the facts no longer allow it (check).
class FastTime {
public:
    struct Hooks {
        // What decides whether time can be sped up, as it is now.
        std::function<FastTimeFacts()> facts;
        // FastTimeStarted, FastTimeStopped and FastFactorChosen.
        std::function<void(GameEvent::Kind)> tell;
    };
    FastTime(core::Scheduler& scheduler, Hooks hooks);
    FastTime(const FastTime&) = delete;
    FastTime& operator=(const FastTime&) = delete;

    bool on() const { return on_; }
    int factor() const { return factor_; }

    void press();
    void stop();
    // 5, 10 or 30 (kFastFactors); any other value is ignored.
    void chooseFactor(int factor);
    // Stops it where the facts no longer allow it: a clock of the computer
    // set forward can bring the next station within the last minute before
    // the stop timer comes.
    void check();

private:
    core::Scheduler& scheduler_;
    Hooks hooks_;
    bool on_ = false;
    int factor_ = kDefaultFastFactor;
    core::Millis stopIn_ = 0;
    // Stops it, on game time, a minute before the next station event.
    core::Timer stop_;
};

// How far the game's clock is ahead of the computer's, in words for the
// header clock's tooltip ("1 h 2 min 3 s"); and short for the card, in
// whole minutes from a minute on ("Hra +45 s", "Hra +12 min", or
// "Hra −4 min" behind it after a pause). Empty when it shows the computer's
// time.
core::PlayerText clockAheadText(core::Millis ahead);
core::PlayerText clockAheadLine(core::Millis ahead);

} // namespace play
