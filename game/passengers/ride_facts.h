#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/date.h"
#include "passengers/ticket_kinds.h"

namespace passengers {

// A station of a line and its kilometre, counted from the line's first
// station in the direction the list runs.
struct LineStop {
    std::string station;
    int km = 0;
    // Other lines stop here too (or the line turns here): a ticket that
    // passes it names it as its "via".
    bool junction = false;
};

// What the day's bulletin changes about the tickets of one ride, in the
// passengers' own terms; made plain, nothing (no bulletin holds).
struct DayRules {
    // Engineering works: the replacement bus runs between these two stops
    // (indices into the ride's stops, lo < hi); a journey wholly between
    // them belongs on the bus, not on this train.
    int busFrom = -1;
    int busTo = -1;
    // A kind of ticket this line does not accept today.
    std::optional<TicketKind> refusedKind;
    // Summer tickets ("Letní") hold only in July and August.
    bool summerOnly = false;
    // Holders of a ZTP or ZTP/P pass pay no surcharge on a written ticket.
    bool ztpWaiver = false;
    // From today a new fare: tickets bought today cost this many per cent
    // more (0: the old fare holds).
    int fareRise = 0;
    core::Day fareFrom = 0; // the day the new fare holds from

    bool busStretch() const { return busFrom >= 0 && busTo > busFrom; }
    bool any() const { return busStretch() || refusedKind || summerOnly || ztpWaiver || fareRise != 0; }
    bool operator==(const DayRules&) const = default;
};

// Which flaws an invalid ticket may have: all (the game before levels), the
// plainly visible ones (a date long gone, another line's stations) or only
// those that need the timetable, the date or the bulletin.
enum class FlawSubtlety {
    All,
    Plain,
    Subtle,
};

// What a ticket is made for and checked against, handed to the passengers
// when a ride starts: the line in the ride's direction, stop by stop, the
// ride's first and last stop, and the stations of the other lines (for
// tickets bought for another line).
struct RideFacts {
    int line = 0;
    std::vector<LineStop> stops;
    int firstStop = 0;
    int lastStop = 0;
    std::vector<std::vector<LineStop>> otherLines;
    DayRules rules;
    FlawSubtlety flaws = FlawSubtlety::All;

    // The index of a station among the stops, or -1.
    int stopOf(const std::string& station) const
    {
        for (std::size_t i = 0; i < stops.size(); ++i) {
            if (stops[i].station == station)
                return static_cast<int>(i);
        }
        return -1;
    }
};

// Where the train is when a ticket is looked at: the stop it stands at or
// last left, and now.
struct TrainNow {
    int stop = 0;
    core::Minute now = 0;
};

} // namespace passengers
