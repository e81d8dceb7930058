#pragma once

namespace routes {

// Every station of the ten lines kept whole on the screen (forms::noBreak):
// "Děčín - Přípeř" and "Malá Bělá" never end one line and start the next.
void keepStationNamesWhole();

} // namespace routes
