#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/player_text.h"
#include "passengers/seats.h"
#include "passengers/ticket_sale.h"
#include "score/score_board.h"

namespace passengers {

// The conductor selling a ticket on the train: the passenger he serves,
// the ticket he writes for him as he fills it in, and what the sale
// scores. A right sale gains a point; a wrong one costs a penalty point
// and the line under the coach says what was wrong; a passenger who
// wanted a ticket and leaves unserved costs a penalty point.
class TicketSelling {
public:
    struct Hooks {
        // The ride the tickets are written for, and the time of day now.
        std::function<passengers::RideFacts()> facts;
        std::function<core::Minute()> now;
        // The line under the coach about the sale.
        std::function<void(bool right, core::PlayerText line)> verdict;
        // A ticket was sold (before its points are scored).
        std::function<void()> sold;
    };

    TicketSelling(passengers::Seats& seats, score::ScoreBoard& score, Hooks hooks);
    TicketSelling(const TicketSelling&) = delete;
    TicketSelling& operator=(const TicketSelling&) = delete;

    // The seat of the passenger being served, while he still sits there
    // waiting for his ticket.
    std::optional<int> openSeat() const;
    // A passenger waiting for a ticket is served: a blank ticket is taken
    // out for him (second class, one person, full fare, no destination).
    void open(int seat);
    // Handed back without selling; the passenger goes on waiting.
    void close() { seat_ = 0; }

    // What the passenger asks for, and the ticket as written so far.
    const passengers::TicketRequest& request() const { return request_; }
    const passengers::WrittenTicket& written() const { return written_; }
    const std::string& destinationText() const { return destinationText_; }
    // The stations the ticket can be written to.
    std::vector<std::string> destinationNames() const;

    // Filling in the ticket. The destination is typed: a station ahead,
    // named as the timetable names it (or loosely, as the new-ride screen
    // takes it); anything else leaves the ticket without one.
    void typeDestination(const std::string& text);
    void choosePersons(int persons);
    void chooseCategory(passengers::FareCategory category);
    void chooseClass(int travelClass);
    void chooseSurcharge(bool surcharge);

    // The price of the ticket as written, none while it has no destination.
    std::optional<int> price() const;
    // Why "Prodat" sells nothing now: the destination is not filled in, is
    // typed only in part, or names no station ahead in this ride. Empty
    // when the ticket can be sold.
    core::PlayerText whyNotSold() const;
    // The ticket is issued and paid for; it is checked against the
    // request. Nothing without a destination.
    void sell();

    // A passenger who wanted a ticket left the train without one.
    void passengerLeftUnserved();
    // Nobody is served any more (the ride is over).
    void clear() { seat_ = 0; }

private:
    passengers::Seats& seats_;
    score::ScoreBoard& score_;
    Hooks hooks_;
    int seat_ = 0;
    int passenger_ = 0;
    int issued_ = 0;
    passengers::TicketRequest request_;
    passengers::WrittenTicket written_;
    std::string destinationText_;
};

} // namespace passengers
