#pragma once

namespace forms {

// Option buttons and check boxes chosen through a screen reader choose as
// a click does: Qt's own accessibility toggles them without the click the
// game's windows listen to. Installed once, before the first window, since
// an option's accessible side is made with its first change.
void chooseByScreenReaderAsByClick();

} // namespace forms
