#pragma once

#include <array>

#include "passengers/seat.h"
#include "passengers/ticket.h"

namespace passengers {

// The 72 seats of the coach: a seat is taken while a passenger sits there;
// each passenger has a ticket and holds it out until the conductor has
// judged it.
class Seats {
    struct Passenger {
        bool taken = false;
        bool holdsTicket = false;
        int id = 0;
        Ticket ticket;
    };
    Passenger& at(int n) { return seats_.at(static_cast<std::size_t>(n - 1)); }
    const Passenger& at(int n) const { return seats_.at(static_cast<std::size_t>(n - 1)); }

public:
    bool taken(int n) const { return at(n).taken; }
    // Whether the passenger of seat n holds out a ticket. An empty seat
    // keeps what its last passenger did.
    bool holdsOutTicket(int n) const { return at(n).holdsTicket; }
    // The ticket of seat n's passenger (the last one's on an empty seat).
    const Ticket& ticket(int n) const { return at(n).ticket; }
    // Every passenger who sits down gets a number of their own, so a ticket
    // open on the conductor's desk belongs to one passenger, not a seat.
    int passenger(int n) const { return at(n).id; }

    // A passenger sits down holding out a ticket; nobody sits on a taken
    // seat.
    bool seat(int n, Ticket ticket)
    {
        Passenger& p = at(n);
        if (p.taken)
            return false;
        p = {true, true, ++lastId_, std::move(ticket)};
        return true;
    }
    // The passenger leaves; an invalid ticket nobody judged leaves with them.
    void empty(int n)
    {
        Passenger& p = at(n);
        if (p.taken && p.holdsTicket && p.ticket.flaw != TicketFlaw::None)
            ++invalidLeft_;
        p.taken = false;
    }
    // The conductor has judged seat n's ticket; true when a ticket was held
    // out. A passenger is judged once.
    bool judge(int n)
    {
        Passenger& p = at(n);
        const bool held = p.taken && p.holdsTicket;
        p.holdsTicket = false;
        return held;
    }
    void emptyAll()
    {
        for (int n = 1; n <= kSeats; ++n)
            empty(n);
    }

    // Invalid tickets that left the train unjudged since the count began
    // (at the start of a ride).
    int invalidLeftUnjudged() const { return invalidLeft_; }
    void beginCount() { invalidLeft_ = 0; }

private:
    std::array<Passenger, kSeats> seats_ {};
    int lastId_ = 0;
    int invalidLeft_ = 0;
};

} // namespace passengers
