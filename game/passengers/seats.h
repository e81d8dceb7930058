#pragma once

#include <array>

#include "passengers/seat.h"

namespace passengers {

// The 72 seats of the coach: a seat is taken while a passenger sits there;
// a passenger holds out a ticket until the conductor has seen it.
class Seats {
    using Flags = std::array<bool, kSeats>;
    static bool& at(Flags& a, int n) { return a.at(static_cast<std::size_t>(n - 1)); }
    static bool at(const Flags& a, int n) { return a.at(static_cast<std::size_t>(n - 1)); }

public:
    bool taken(int n) const { return at(taken_, n); }
    // Whether the passenger of seat n holds out a ticket. An empty seat
    // keeps what its last passenger did.
    bool holdsOutTicket(int n) const { return at(holdsTicket_, n); }

    // A passenger sits down holding out a ticket.
    void seat(int n)
    {
        at(taken_, n) = true;
        at(holdsTicket_, n) = true;
    }
    // The passenger leaves.
    void empty(int n) { at(taken_, n) = false; }
    // The conductor looks at seat n; true when a ticket held out was seen,
    // which counts as an inspected ticket. A second look counts nothing.
    bool inspect(int n)
    {
        const bool seen = taken(n) && holdsOutTicket(n);
        at(holdsTicket_, n) = false;
        return seen;
    }
    void emptyAll() { taken_.fill(false); }

private:
    Flags taken_{};
    Flags holdsTicket_{};
};

} // namespace passengers
