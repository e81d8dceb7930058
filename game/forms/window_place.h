#pragma once

class QWidget;

namespace forms {

// A window comes up where the player looks: centred over the main window,
// and moved, then shrunk where it must be, so that all of it lies inside
// the screen the main window is on.
void placeOver(QWidget& window, const QWidget& mainWindow);

} // namespace forms
