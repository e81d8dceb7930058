#pragma once

#include <optional>
#include <string>
#include <vector>

#include "routes/timetable.h"

namespace routes {

// A station name as it is compared when typed: lower case, without
// diacritics, spaces or dashes ("Děčín - Přípeř" -> "decinpriper").
std::string foldedName(const std::string& name);

// The folded name from the start of each of its words, the whole name
// first ("Děčín - Prostřední Žleb" -> "decinprostrednizleb",
// "prostrednizleb", "zleb").
std::vector<std::string> foldedWordStarts(const std::string& name);

// Whether a list of stations offers a name for what is typed: the typed
// text, folded, begins the folded name at the start of one of its words
// ("prostr" and "decin" offer "Děčín - Prostřední Žleb", "rostr" does
// not). Nothing typed offers nothing.
bool offersStation(const std::string& name, const std::string& typed);

// The station of the timetable a typed name stands for, in the timetable's
// own spelling: the one the name matches when case, diacritics, spaces and
// dashes are ignored; failing that the one it begins, or the one it misses
// by a single letter. Nothing when no station or more than one fits.
std::optional<std::string> stationTyped(const Timetable& timetable, const std::string& typed);

} // namespace routes
