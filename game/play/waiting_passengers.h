#pragma once

#include <optional>
#include <vector>

#include "passengers/seats.h"

namespace play {

// A passenger who waits for the conductor: one holding out a ticket to be
// judged, or coins to buy one.
struct WaitingPassenger {
    int seat = 0;
    bool buys = false;
    // The walk position from which the coach view shows him, and how many
    // steps that is from where the conductor walks to.
    int position = 0;
    int steps = 0;
    friend bool operator==(const WaitingPassenger&, const WaitingPassenger&) = default;
};

// Everybody who waits for the conductor, nearest first: by the steps he
// walks to see them, then by how far each sits from the middle of what he
// sees there, then by seat.
std::vector<WaitingPassenger> waitingPassengers(const passengers::Seats& seats, int conductorAt);

// The passenger beside the conductor whose ticket or sale a key opens: of
// those who wait and whom the coach view shows where he stands, the nearest
// after the one open now (the next press opens the next), round again to
// the first; nothing when nobody he sees waits.
std::optional<int> passengerBeside(const passengers::Seats& seats, int conductorAt, std::optional<int> open);

// Only those who wait to buy a ticket, nearest first.
std::vector<int> seatsWaitingToBuy(const passengers::Seats& seats, int conductorAt);

} // namespace play
