#pragma once

#include <string>

namespace sound {

// A station's name as an announcer says it: the timetable's abbreviations
// written out, so the speech voice reads "Děčín hlavní nádraží" and not
// "Děčín há el tečka en".
//
//   hl.n.   hlavní nádraží      dol.n.  dolní nádraží
//   hor.n.  horní nádraží       os.n.   osobní nádraží
//   zast.   zastávka            žst.    železniční stanice
//   n.      "nad" before a name (Ústí n. Labem), else "nádraží" (Smržovka dolní n.)
//   p.      "pod" before a name (Bělá p. Bezdězem)
//   m.      "město" at the end (Krupka m.)
//
// Everything else stays as written: "u" and "v" are read as the
// prepositions they are, and a dash between two parts ("Vlčí Důl -
// Dobranov") makes the short pause an announcer makes.
std::string spokenStation(const std::string& timetableName);

} // namespace sound
