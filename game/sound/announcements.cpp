/*
 * Sets the timetable's station name into a fixed Czech sentence, after spokenStation() has turned
 * it into its spoken form.
 */
#include "sound/announcements.h"

#include "sound/spoken_names.h"

namespace sound {

std::string nextStationAnnouncement(const std::string& timetableName)
{
    return "Příští stanice " + spokenStation(timetableName) + ".";
}

std::string endStationAnnouncement(const std::string& timetableName)
{
    return "Konečná stanice " + spokenStation(timetableName) + ", prosíme, vystupte.";
}

} // namespace sound
