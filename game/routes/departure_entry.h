#pragma once

#include <string>

#include "core/clock.h"

namespace routes {

// The departure the player types on the new-ride screen, hour and minute.
// It is offered two minutes ahead of the clock whenever the screen comes
// up, and follows the clock until the player types.
class DepartureEntry {
public:
    explicit DepartureEntry(const core::Clock& clock) : clock_(clock) { offerFresh(); }

    const std::string& hour() const { return hour_; }
    const std::string& minute() const { return minute_; }
    void typeHour(const std::string& text);
    void typeMinute(const std::string& text);

    // The clock plus two minutes, to the whole minute, two digits each.
    void offerFresh();
    // Each second: the offer keeps ahead of the clock while nothing is typed.
    void followClock();

private:
    const core::Clock& clock_;
    std::string hour_;
    std::string minute_;
    bool edited_ = false;
};

} // namespace routes
