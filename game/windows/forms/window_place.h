#pragma once

class QWidget;

namespace forms {

// A window comes up where the player looks: centred over the main window,
// and moved, then shrunk where it must be, so that all of it lies inside
// the screen the main window is on.
void placeOver(QWidget& window, const QWidget& mainWindow);
// The same, centred over a part of the main window (the coach view, where
// the player looks during a ride) and wholly inside the main window where
// it fits there.
void placeOver(QWidget& window, const QWidget& mainWindow, const QWidget& part);

// The window stays over the main window, as its window manager's child,
// once the main window has a window of its own (not yet while it is being
// built); it does nothing before that and nothing again after.
void keepOver(QWidget& window, const QWidget& mainWindow);

// Shows the window placed over the main window (where it already stands
// if it is open), in front and with the keys.
void showOver(QWidget& window, const QWidget& mainWindow);

} // namespace forms
