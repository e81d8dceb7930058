#pragma once

#include <optional>
#include <string>

#include "routes/timetable.h"

namespace routes {

// A station name as it is compared when typed: lower case, without
// diacritics, spaces or dashes ("Děčín - Přípeř" -> "decinpriper").
std::string foldedName(const std::string& name);

// The station of the timetable a typed name stands for, in the timetable's
// own spelling: the one the name matches when case, diacritics, spaces and
// dashes are ignored; failing that the one it begins, or the one it misses
// by a single letter. Nothing when no station or more than one fits.
std::optional<std::string> stationTyped(const Timetable& timetable, const std::string& typed);

} // namespace routes
