#pragma once

namespace app {

// The size the player chose for the whole game ("Velikost"), applied as Qt
// applies QT_SCALE_FACTOR: it must be set before the application object
// is made, and the environment's own QT_SCALE_FACTOR, where set, wins.
// Returns the size in per cent the game starts at from the preferences,
// or 0 where the environment sets the scale.
int applyChosenSize();

// The size the game started at, as applyChosenSize() returned it.
int sizeAtStart();

} // namespace app
