/*
 * Runs one session step by step and records what happened in an Outcome, stopping at the first
 * broken invariant. CheckedSession applies a step, runs the invariant check, appends to the record
 * and tells the optional callbacks. playSeed feeds it steps the random player picks from the
 * current session state, while replaySteps feeds it a given list. stateLine is separate from that
 * loop and turns a game's state into one line of text.
 */
#include "sim/play.h"

#include <exception>

#include "sim/player.h"

namespace sim {

namespace {

// One session under watch: makes a step, then checks every invariant.
class CheckedSession {
public:
    CheckedSession(const Start& start, Outcome& out, const Watch& watch, const Look& look = {})
        : session_(start),
          invariants_(session_),
          out_(out),
          watch_(watch),
          look_(look)
    {
        out_.start = start;
        // Hooks into the clock so that ticks inside one long wait are checked too, not just its
        // end. The callback holds this, so the object must stay where it was built.
        session_.afterEveryClockTick([this] { invariants_.afterClockTick(session_); });
    }

    const Session& session() const { return session_; }

    // False once an invariant is broken.
    bool step(const Step& s)
    {
        // Stays false if apply throws, so the step is then recorded as not taken.
        bool applied = false;
        std::optional<Breach> breach;
        try {
            applied = session_.apply(s);
            breach = invariants_.check(session_, s, applied);
        } catch (const std::exception& e) {
            // An exception counts as a breach, so it gets a failedStep like a broken invariant.
            breach = Breach {"nothing_throws", e.what()};
        } catch (...) {
            breach = Breach {"nothing_throws", "an exception of unknown type"};
        }
        // The three lists grow together, even for a failing step, so one index fits them all.
        out_.steps.push_back(s);
        out_.applied.push_back(applied);
        out_.times.push_back(session_.scheduler().now());
        if (watch_)
            watch_(static_cast<int>(out_.steps.size()) - 1, s, applied, session_.scheduler().now());
        if (look_)
            look_(session_.game());
        if (breach) {
            out_.breach = breach;
            out_.failedStep = static_cast<int>(out_.steps.size()) - 1;
            return false;
        }
        return true;
    }

private:
    // Must stay declared before invariants_, whose constructor reads the session.
    Session session_;
    Invariants invariants_;
    Outcome& out_;
    const Watch& watch_;
    const Look& look_;
};

} // namespace

Outcome playSeed(std::uint64_t seed, const Watch& watch, const Look& look)
{
    Outcome out;
    Player player(seed);
    CheckedSession run(player.start(), out, watch, look);
    for (int i = 0; i < player.length() && !run.session().ended(); ++i) {
        if (!run.step(player.next(run.session())))
            return out;
    }
    // Every session ends by quitting the game.
    while (!run.session().ended()) {
        // With a message shown, this takes one step to acknowledge it and a later one to quit.
        if (!run.step(Player::quitStep(run.session())))
            return out;
    }
    return out;
}

Outcome replaySteps(const Start& start, const std::vector<Step>& steps, const Watch& watch)
{
    Outcome out;
    CheckedSession run(start, out, watch);
    for (const Step& s : steps) {
        if (!run.step(s))
            break;
    }
    return out;
}

std::string stateLine(const play::Game& g)
{
    const ride::Ride& r = g.ride();
    std::string line = r.running() ? "riding at " + r.station() + (r.standsAtStation() ? "" : " (running)") : "no ride";
    line += ", duty " + std::to_string(static_cast<int>(r.dutyStep())) + ", order "
        + std::to_string(static_cast<int>(r.order())) + ", score " + std::to_string(g.score().total()) + "/"
        + std::to_string(g.score().gained()) + "/" + std::to_string(g.score().penalty());
    if (const passengers::PassengerMachinery* m = g.passengerFlow().machinery()) {
        line += ", pointers " + std::to_string(m->alightingPointer()) + " " + std::to_string(m->boardingPointer())
            + ", " + passengers::stageCode(m->ticketStage()) + " " + std::to_string(m->stageCount(m->ticketStage()));
    }
    line += ", seats";
    for (int n = 1; n <= passengers::kSeats; ++n) {
        // Seat 12 prints as 12k if its passenger waits to buy, 12b if he holds out a ticket, else
        // 12a.
        if (g.seats().taken(n))
            line += " " + std::to_string(n)
                + (g.seats().wantsTicket(n)          ? 'k'
                       : g.seats().holdsOutTicket(n) ? 'b'
                                                     : 'a');
    }
    return line;
}

} // namespace sim
