/*
 * Plays a career of one ride a day from a seed and notes every broken rule it finds as text,
 * without stopping at the first. Each day gets its own scheduler, clock and game; the record and
 * the outcome carry over from day to day. A conductor in code steps the ride forward, does duties,
 * sells and judges tickets, while a listener collects the game's verdicts. After the ride these
 * are checked, and a digest goes into the record, whose rank must not fall.
 */
#include "sim/career.h"

#include <map>

#include "career/bulletin.h"
#include "career/level_values.h"
#include "career/record.h"
#include "core/clock.h"
#include "core/random.h"
#include "passengers/ticket_check.h"
#include "play/game.h"
#include "sim/careful_conductor.h"

namespace sim {

namespace {

// Every date's bulletin as first met, to hold it to the same rules
// whenever (and in whichever career) the date comes again.
std::map<core::Day, std::string>& bulletinsMet()
{
    // Lives as long as the process, so a later career is compared with the dates an earlier one
    // met.
    static std::map<core::Day, std::string> met;
    return met;
}

struct Judgement {
    bool right = false;
    std::string flaw;
};

} // namespace

CareerOutcome playCareer(std::uint64_t seed, int days)
{
    CareerOutcome out;
    out.seed = seed;
    out.days = days;
    const career::Level level = career::kLevels[seed % 3];
    out.level = career::levelWord(level);
    // Careers overlap on the calendar, so dates come again across them.
    const core::Day first = core::scriptDay() + static_cast<core::Day>(seed * 11 % 90);
    // The number is the day's index in this career, from 0, not the calendar date.
    auto breach = [&](int day, const std::string& what) {
        out.breaches.push_back("day " + std::to_string(day) + ": " + what);
    };
    // The record the journal would read from these rides.
    career::Record record;
    for (int day = 0; day < days; ++day) {
        // Seed 2 on day 5 draws from 2006. Streams of neighbouring seeds stay apart up to 1000
        // days; on day 1000 seed 2 would reach 3001, seed 3's first.
        core::Random draw(static_cast<std::uint32_t>(seed * 1000 + static_cast<std::uint64_t>(day) + 1));
        const core::Millis start = (6 + draw.between(0, 12)) * 3600000LL + draw.between(0, 59) * 60000LL;
        core::Scheduler scheduler;
        core::VirtualClock clock(scheduler, start, first + day);
        play::Game game(
            scheduler, clock, [] {}, static_cast<unsigned>(seed + static_cast<std::uint64_t>(day)));
        std::vector<Judgement> judgements;
        career::RideDigest digest;
        // Set before the ride starts, so that its events all reach the lists.
        game.listen([&](const play::GameEvent& e) {
            if (e.kind == play::GameEvent::Kind::TicketInspected) {
                judgements.push_back({e.right, e.flaw});
                digest.judgements.push_back({e.ticketKind, e.flaw, e.right});
            }
            if (e.kind == play::GameEvent::Kind::ShiftClosed)
                digest.fullRide = true;
        });
        game.chooseLevel(level);

        // The day's bulletin, as the new-ride screen shows it: the date's
        // alone.
        const career::Bulletin bulletin = game.bulletin();
        out.bulletins.push_back(bulletin.codes());
        if (bulletin != career::bulletinFor(first + day) || bulletin.day != first + day)
            breach(day, "the bulletin is not the date's");
        // emplace leaves an existing entry as it is, so kept holds the codes first met for the
        // date and fresh tells whether they were stored just now.
        auto [kept, fresh] = bulletinsMet().emplace(first + day, bulletin.codes());
        if (!fresh && kept->second != bulletin.codes())
            breach(day, "the date's bulletin changed: " + kept->second + " then " + bulletin.codes());

        game.chooseRoute(draw.between(1, routes::kRouteCount));
        if (draw.between(0, 1) == 1)
            game.chooseDirection(routes::Direction::Zpet);
        const auto offered = game.offeredGoal();
        game.startRide();
        // A ride that fails to start adds no goal, rank or digest, though its bulletin is already
        // listed, so those lists can differ in length.
        if (!game.ride().running()) {
            breach(day, "the ride did not start");
            continue;
        }
        ++out.rides;
        const career::RideTerms& terms = game.rideTerms();
        out.goals.push_back(terms.goal);
        if (terms.level != level || !offered || terms.goal != offered->code())
            breach(day, "the ride's terms are not the ones offered");
        // A level without bulletins must give the ride an empty string, even though the day has a
        // bulletin.
        if (terms.bulletin != (career::levelValues(level).bulletin ? bulletin.codes() : std::string()))
            breach(day, "the ride's bulletin is not the day's");

        // The three-hour cap keeps a ride that never ends from looping forever; the check after
        // the loop then reports it.
        while (game.ride().running() && scheduler.now() < 3 * 3600000LL) {
            scheduler.advanceTo(scheduler.now() + 250);
            if (game.messages().shown())
                game.acknowledgeMessage();
            doDutyWhenDue(game);
            // Messages and duties are handled above this check, so they are dealt with even while
            // the game is not playable.
            if (!game.playable())
                continue;
            for (int n = 1; n <= passengers::kSeats; ++n) {
                if (!game.seats().taken(n) || !(game.seats().holdsOutTicket(n) || game.seats().wantsTicket(n)))
                    continue;
                game.inspect(n);
                // inspect can open a sale, an inspection or neither. A sale leaves no ticket to
                // judge, so the seat is done.
                if (game.selling().openSeat()) {
                    sellAsAsked(game);
                    continue;
                }
                if (!game.inspection().openSeat())
                    continue;
                // The careful conductor: the ticket against the timetable
                // and the bulletin in force, as he reads them.
                const passengers::Ticket& ticket = game.seats().ticket(n);
                const passengers::RideFacts facts = game.rideFacts();
                const passengers::TrainNow train = game.trainNow();
                const bool valid = passengers::ticketFault(ticket, facts, train).empty();
                // Two sources must agree: the fault found by checking the ticket against the ride,
                // and the flaw the ticket itself carries.
                if (valid != (ticket.flaw == passengers::TicketFlaw::None))
                    breach(day,
                           std::string("a ticket's verdict is not its flaw's: ") + passengers::flawWord(ticket.flaw));
                if (const auto family = career::familyOf(ticket.flaw)) {
                    bool inForce = false;
                    for (const career::BulletinRule& rule : game.rulesInForce())
                        inForce = inForce || rule.family == *family;
                    if (!inForce)
                        breach(day,
                               std::string("a bulletin's flaw without its rule: ") + passengers::flawWord(ticket.flaw));
                    ++out.decidedByBulletin;
                    ++out.bulletinFlaws[passengers::flawWord(ticket.flaw)];
                }
                // The verdict comes from the check, not from the carried flaw; the listener
                // records whether the game calls it right.
                game.judgeTicket(valid);
            }
        }
        for (const Judgement& j : judgements) {
            ++out.judged;
            if (!j.right)
                breach(day, "the careful conductor judged a ticket wrong: " + j.flaw);
        }
        if (game.ride().running())
            breach(day, "the ride did not end");
        // A goal with no result counts as not met.
        if (game.goalMet().value_or(false))
            ++out.goalsMet;

        digest.day = first + day;
        digest.line = game.selection().route();
        digest.terms = terms;
        digest.points = game.score().gained();
        digest.penalty = game.score().penalty();
        digest.goalMet = game.goalMet();
        record.add(digest);
        const int rank = static_cast<int>(record.level(level).rank);
        // The level is fixed for the career, so ranks compare directly. An equal rank passes, and
        // the first ride has nothing before it.
        if (!out.ranks.empty() && rank < out.ranks.back())
            breach(day, "the rank fell");
        out.ranks.push_back(rank);
    }
    return out;
}

} // namespace sim
