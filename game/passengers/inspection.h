#pragma once

#include <functional>
#include <optional>

#include "core/player_text.h"
#include "core/scheduler.h"
#include "passengers/seats.h"
#include "passengers/ticket_desk.h"
#include "score/score_board.h"

namespace passengers {

// The conductor's ticket inspection: the ticket open in his hands, its
// judgement and what it scores, and the line about the last judgement,
// shown for kVerdictShown of real time or until the next station.
class Inspection {
public:
    struct Hooks {
        // Why a ticket is not valid against the ride as it is now; empty
        // when it is.
        std::function<core::PlayerText(const passengers::Ticket&)> fault;
        // A ticket was judged (before its points are scored): the ticket
        // and whether the judgement was right.
        std::function<void(const passengers::Ticket&, bool right)> inspected;
    };
    static constexpr core::Millis kVerdictShown = 5000;

    Inspection(core::Scheduler& scheduler, passengers::Seats& seats, score::ScoreBoard& score, Hooks hooks);
    Inspection(const Inspection&) = delete;
    Inspection& operator=(const Inspection&) = delete;

    const passengers::TicketDesk& desk() const { return desk_; }
    std::optional<int> openSeat() const { return desk_.openSeat(seats_); }

    // A passenger holding out a ticket hands it over; another seat's
    // ticket goes back unjudged.
    void open(int seat);
    // The open ticket judged valid or invalid: a right judgement gains a
    // point, a wrong one costs one and says why.
    void judge(bool valid);
    void putBack() { desk_.close(); }
    // Another line under the coach in place of the last judgement's (a
    // sale's), shown as long.
    void showLine(bool right, core::PlayerText line);
    // The line about the last judgement goes (the next station came).
    void forgetVerdict();
    // Nobody is left to inspect: no ticket open, no line.
    void clear() { desk_.clear(); }
    // The line stays its time left while the game is held.
    void hold(bool held) { held ? verdictShown_.hold() : verdictShown_.resume(); }

private:
    passengers::Seats& seats_;
    score::ScoreBoard& score_;
    Hooks hooks_;
    passengers::TicketDesk desk_;
    // Takes the line about the last judgement away after a few seconds of
    // real time, so it never outlives what it is about.
    core::Timer verdictShown_;
};

} // namespace passengers
