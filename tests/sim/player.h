#pragma once

#include <cstdint>
#include <map>

#include "sim/draw.h"
#include "sim/session.h"
#include "sim/step.h"

namespace sim {

// The random player: from a seed, the start of a session and then one step
// at a time, chosen among what the windows take at that moment, with
// texts both sensible and odd, waits from milliseconds to hours and the
// clock's faults.
class Player {
public:
    explicit Player(std::uint64_t seed);

    const Start& start() const { return start_; }
    // How many steps the session has before the player quits.
    int length() const { return length_; }
    Step next(const Session& session);
    // The last steps of a session: the message acknowledged, the game quit.
    static Step quitStep(const Session& session);

private:
    Step newRideStep(const Session& s);
    Step settingsStep();
    Step ridingStep(const Session& s);
    Step saleStep(const Session& s);
    Step withKey(Step st);
    Step timersWindowStep();
    Step waitStep(const Session& s);
    Step clockFault(const Session& s);
    std::string stationText(const Session& s);
    std::string hourText(const Session& s);
    std::string minuteText(const Session& s);
    std::string countText();
    std::string oddText();

    Draw draw_;
    // Whether the seller is careful with each passenger, decided at his
    // first look at the form.
    std::map<int, bool> careful_;
    Start start_;
    int length_ = 0;
};

} // namespace sim
