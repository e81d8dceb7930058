#pragma once

#include <array>
#include <functional>

#include "passengers/seat.h"
#include "passengers/ticket.h"
#include "passengers/ticket_sale.h"

namespace passengers {

// The 72 seats of the coach: a seat is taken while a passenger sits there;
// each passenger has a ticket and holds it out until the conductor has
// judged it, or boarded without one and waits to buy one from him.
class Seats {
    struct Passenger {
        bool taken = false;
        bool holdsTicket = false;
        int id = 0;
        Ticket ticket;
        bool wantsTicket = false;
        TicketRequest request;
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
    // Whether seat n's passenger waits to buy a ticket, and what he asks for.
    bool wantsTicket(int n) const { return at(n).wantsTicket; }
    const TicketRequest& request(int n) const { return at(n).request; }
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
        p = {true, true, ++lastId_, std::move(ticket), false, {}};
        return true;
    }
    // A passenger without a ticket sits down and waits to buy one; the
    // ticket he would have held goes unseen.
    bool seatWithoutTicket(int n, Ticket unseen, TicketRequest request)
    {
        Passenger& p = at(n);
        if (p.taken)
            return false;
        p = {true, false, ++lastId_, std::move(unseen), true, request};
        return true;
    }
    // Seat n's passenger bought the ticket the conductor wrote; he holds it
    // and has shown it already.
    bool sell(int n, Ticket written)
    {
        Passenger& p = at(n);
        if (!p.taken || !p.wantsTicket)
            return false;
        p.wantsTicket = false;
        p.ticket = std::move(written);
        return true;
    }
    // Told of every passenger who leaves still waiting for a ticket.
    void onLeftUnserved(std::function<void()> fn) { leftUnserved_ = std::move(fn); }
    // Told of every passenger who leaves still holding out a ticket.
    void onLeftUnjudged(std::function<void(const Ticket&)> fn) { leftUnjudged_ = std::move(fn); }
    // The passenger leaves; an invalid ticket nobody judged leaves with them.
    void empty(int n)
    {
        Passenger& p = at(n);
        if (p.taken && p.holdsTicket && p.ticket.flaw != TicketFlaw::None)
            ++invalidLeft_;
        const bool unserved = p.taken && p.wantsTicket;
        if (p.taken && p.holdsTicket && leftUnjudged_)
            leftUnjudged_(p.ticket);
        p.taken = false;
        p.wantsTicket = false;
        if (unserved && leftUnserved_)
            leftUnserved_();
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
    // A passenger alights at a station, unless the conductor keeps him:
    // one whose ticket is in his hands in a ride without hurry.
    void alight(int n)
    {
        if (!(staysAboard_ && staysAboard_(n)))
            empty(n);
    }
    void keepAboardWhile(std::function<bool(int seat)> fn) { staysAboard_ = std::move(fn); }
    // Everybody leaves. Those waiting to buy a ticket leave unserved where
    // they get off; when the ride is called off they never got off, and
    // nobody is told of them.
    void emptyAll(bool waitingGetOff = true)
    {
        for (int n = 1; n <= kSeats; ++n) {
            if (!waitingGetOff)
                at(n).wantsTicket = false;
            empty(n);
        }
    }
    // The passengers aboard who wait to buy a ticket.
    int waitingToBuy() const
    {
        int waiting = 0;
        for (const Passenger& p : seats_)
            waiting += p.taken && p.wantsTicket ? 1 : 0;
        return waiting;
    }

    // Invalid tickets that left the train unjudged since the count began
    // (at the start of a ride).
    int invalidLeftUnjudged() const { return invalidLeft_; }
    void beginCount() { invalidLeft_ = 0; }

private:
    std::array<Passenger, kSeats> seats_ {};
    int lastId_ = 0;
    int invalidLeft_ = 0;
    std::function<void()> leftUnserved_;
    std::function<bool(int)> staysAboard_;
    std::function<void(const Ticket&)> leftUnjudged_;
};

} // namespace passengers
