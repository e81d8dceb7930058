#pragma once

#include <string>

#include "routes/route_catalogue.h"
#include "routes/timetable.h"

namespace routes {

// The choices of the new-ride screen: the line, the direction, the section
// (from and to station) and whether a ride can start. Choosing a line or a
// direction fills the timetable.
class RouteSelection {
public:
    explicit RouteSelection(Timetable& timetable) : timetable_(timetable) { }

    // A line is chosen: direction "Tam", the outbound list in the rows,
    // every departure time emptied, a ride can start.
    void chooseRoute(int number);
    // A direction is chosen: rows 1 .. L and the section follow the list of
    // the chosen line for that direction; without a line only the direction
    // changes.
    void chooseDirection(Direction d);
    // A ride ended early: no line chosen, no ride can start, every row
    // emptied.
    void reset();

    int route() const { return route_; } // 0: none chosen
    Direction direction() const { return direction_; }
    bool startEnabled() const { return startEnabled_; }

    // The section fields: the ends of the chosen list, which the player may
    // edit to ride a shorter section.
    const std::string& from() const { return from_; }
    const std::string& to() const { return to_; }
    void typeFrom(const std::string& text) { from_ = text; }
    void typeTo(const std::string& text) { to_ = text; }
    // A station typed loosely is taken as the one it stands for, in the
    // timetable's own spelling.
    void takeTimetableSpelling();

private:
    void showList(bool clearRest);

    Timetable& timetable_;
    int route_ = 0;
    Direction direction_ = Direction::Tam;
    bool startEnabled_ = false;
    std::string from_;
    std::string to_;
};

} // namespace routes
