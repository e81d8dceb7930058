#pragma once

#include <optional>
#include <string>

#include "core/player_text.h"
#include "passengers/seats.h"

namespace passengers {

// The ticket in the conductor's hands: one passenger's, open until it is
// judged or handed back, and the line that says how the last judgement
// went.
class TicketDesk {
public:
    // The seat whose ticket is open; none once its passenger has left or
    // the ticket was judged.
    std::optional<int> openSeat(const Seats& seats) const
    {
        if (seat_ == 0 || !seats.taken(seat_) || seats.passenger(seat_) != passenger_ || !seats.holdsOutTicket(seat_))
            return std::nullopt;
        return seat_;
    }
    void open(int seat, const Seats& seats)
    {
        seat_ = seat;
        passenger_ = seats.passenger(seat);
        result_ = {};
    }
    void close() { seat_ = 0; }

    // The last judgement: whether it was right, and what the player reads.
    const core::PlayerText& result() const { return result_; }
    bool resultRight() const { return right_; }
    void tell(bool right, core::PlayerText text)
    {
        right_ = right;
        result_ = std::move(text);
    }
    // The line about the last judgement has been read: it goes.
    void forgetResult() { result_ = {}; }
    void clear()
    {
        close();
        result_ = {};
    }

private:
    int seat_ = 0;
    int passenger_ = 0;
    bool right_ = true;
    core::PlayerText result_;
};

} // namespace passengers
