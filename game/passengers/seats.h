#pragma once

#include <array>

#include "passengers/seat.h"

namespace passengers {

// The 72 seats of the coach: a seat is taken while its passenger is shown;
// a passenger holds out a ticket ('b') until the conductor has seen it ('a').
class Seats {
public:
    bool shown(int n) const { return shown_.at(static_cast<std::size_t>(n - 1)); }
    char kind(int n) const { return kind_.at(static_cast<std::size_t>(n - 1)); }

    // A passenger sits down holding out a ticket.
    void seat(int n)
    {
        shown_.at(static_cast<std::size_t>(n - 1)) = true;
        kind_.at(static_cast<std::size_t>(n - 1)) = 'b';
    }
    // The passenger leaves; the picture stays as it was.
    void empty(int n) { shown_.at(static_cast<std::size_t>(n - 1)) = false; }
    // The conductor has seen the ticket.
    void inspect(int n) { kind_.at(static_cast<std::size_t>(n - 1)) = 'a'; }
    void emptyAll() { shown_.fill(false); }

private:
    std::array<bool, kSeats> shown_{};
    std::array<char, kSeats> kind_ = filled('a');

    static std::array<char, kSeats> filled(char c)
    {
        std::array<char, kSeats> a{};
        a.fill(c);
        return a;
    }
};

} // namespace passengers
