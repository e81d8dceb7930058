#pragma once

#include <string>

#include "routes/route_catalogue.h"
#include "shell/timetable.h"

namespace routes {

// The choices of the new-ride screen: the line (Option1 .. Option10), the
// direction (Tam / Zpet), the section fields (Combo1 / Combo2) and whether
// OK (Start1) can start a ride. Route and direction clicks fill the timetable.
class RouteSelection {
public:
    explicit RouteSelection(shell::Timetable& timetable) : timetable_(timetable) {}

    // Option<n>_Click: the line is chosen, direction "Tam", the outbound
    // list in the rows, every departure time emptied, OK enabled.
    void chooseRoute(int number);
    // Tam_Click / Zpet_Click: rows 1 .. L and the section fields follow the
    // list of the chosen line for that direction; without a line only the
    // direction changes.
    void chooseDirection(Direction d);
    // The ride reset: no line chosen, OK disabled, every row emptied.
    void reset();

    int route() const { return route_; } // 0: none chosen
    Direction direction() const { return direction_; }
    bool startEnabled() const { return startEnabled_; }

    // The section fields, which the player may edit.
    std::string from;
    std::string to;

private:
    void showList(bool clearRest);

    shell::Timetable& timetable_;
    int route_ = 0;
    Direction direction_ = Direction::Tam;
    bool startEnabled_ = false;
};

} // namespace routes
