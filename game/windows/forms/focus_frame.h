#pragma once

namespace forms {

// Whichever control has the keyboard focus, in any window of the game,
// shows it by a frame of its own drawn over the control's edge: the style's
// faint dotted line is hard to see and custom-painted controls draw none.
// Once for the whole program; calls after the first do nothing.
void showFocusEverywhere();

} // namespace forms
