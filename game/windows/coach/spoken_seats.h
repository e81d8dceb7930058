#pragma once

#include <functional>

class QWidget;

namespace play {
class Game;
}

namespace walk {

// The coach read by a screen reader: the strip of seats, drawn as
// pictures, becomes a list of 72 seats and the conductor's place, each
// saying who sits there (or where the conductor stands); a press on a seat
// whose passenger waits opens his ticket or his sale, the conductor's
// action walks to the nearest passenger who waits.
void speakSeats(QWidget* strip, play::Game& game, std::function<void()> changed);
// Tells the screen reader of every seat whose words changed since it was
// last told.
void seatsChanged(QWidget* strip);

} // namespace walk
