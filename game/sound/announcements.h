#pragma once

#include <string>

namespace sound {

// What the station announcer says, station names as spoken.
//
// After the doors close at every departure but the last one: the next stop.
std::string nextStationAnnouncement(const std::string& timetableName);
// After the doors close on the way to the end station: the end of the line,
// said before the train gets there, as the announcer on a regional train
// says it, so the passengers gather their things in time.
std::string endStationAnnouncement(const std::string& timetableName);

} // namespace sound
