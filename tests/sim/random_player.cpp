// The random player over the rules: plays whole sessions from seeds,
// checks the invariants after every step, replays and shrinks a failing
// seed into a scenario script.
//
//   random_player --seeds A..B     the sessions of seeds A to B (CTest)
//   random_player --seconds N      fresh seeds for N seconds (a soak)
//   random_player --replay SEED    one session step by step, as played
//   random_player --shrink SEED    the failing session cut down to a scenario
//   random_player --script SEED    the whole session as a scenario, with
//                                  expect lines for the state it reaches
//   random_player --sales N        N whole rides of line 1 with the default
//                                  settings (seeds 1..N), a conductor who
//                                  does every duty and sells every passenger
//                                  the ticket he asks for: sales and takings
//                                  per ride
//   random_player --careers N      N careers of 30 days (seeds 1..N), a ride
//                                  a day at the seed's level by a careful
//                                  conductor: the bulletin's invariants, and
//                                  how many bulletins and goals he meets
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <array>
#include <map>
#include <set>
#include <string>

#include "core/clock.h"
#include "core/text.h"
#include "play/game.h"
#include "routes/station_names.h"
#include "sim/career.h"
#include "sim/careful_conductor.h"
#include "sim/play.h"
#include "sim/session_script.h"
#include "sim/shrink.h"

namespace {

using Clock = std::chrono::steady_clock;

// Virtual time since the session began: +H:MM:SS.mmm.
std::string timeText(core::Millis ms)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "+%lld:%02lld:%02lld.%03lld", static_cast<long long>(ms / 3600000),
                  static_cast<long long>(ms / 60000 % 60), static_cast<long long>(ms / 1000 % 60),
                  static_cast<long long>(ms % 1000));
    return buf;
}

void report(std::uint64_t seed, const sim::Outcome& o)
{
    const sim::Step& s = o.steps[static_cast<std::size_t>(o.failedStep)];
    std::printf("FAIL seed %llu step %d (%s, at %s): %s: %s\n", static_cast<unsigned long long>(seed), o.failedStep,
                sim::scenarioLines(s).c_str(), timeText(o.times[static_cast<std::size_t>(o.failedStep)]).c_str(),
                o.breach->invariant.c_str(), o.breach->detail.c_str());
    std::printf("  replay: random_player --replay %llu; as a scenario: random_player --shrink %llu\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
}

// The summary of the sessions played so far.
void summary(long long sessions, std::uint64_t first, std::uint64_t last, long long steps, core::Millis simulated,
             double seconds, long long failures)
{
    std::printf("%lld sessions (seeds %llu..%llu), %lld steps, %.1f simulated hours in %.2f s: %.0f sessions/s; "
                "%lld broke an invariant\n",
                sessions, static_cast<unsigned long long>(first), static_cast<unsigned long long>(last), steps,
                static_cast<double>(simulated) / 3.6e6, seconds,
                seconds > 0 ? static_cast<double>(sessions) / seconds : 0.0, failures);
    std::fflush(stdout);
}

// Plays seeds while more() says so; prints every failure and a summary,
// and on a long run the summary so far every ten minutes, so a soak that
// is stopped early still tells what it did.
template <typename More> int playSeeds(std::uint64_t first, More more)
{
    const auto began = Clock::now();
    auto nextNote = began + std::chrono::minutes(10);
    long long sessions = 0, steps = 0, failures = 0;
    core::Millis simulated = 0;
    std::uint64_t seed = first;
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - began).count(); };
    for (; more(seed, sessions); ++seed) {
        const sim::Outcome o = sim::playSeed(seed);
        ++sessions;
        steps += static_cast<long long>(o.steps.size());
        simulated += o.times.empty() ? 0 : o.times.back();
        if (o.failed()) {
            ++failures;
            report(seed, o);
            std::fflush(stdout);
        }
        if (sessions % 64 == 0 && Clock::now() >= nextNote) {
            nextNote += std::chrono::minutes(10);
            std::printf("so far: ");
            summary(sessions, first, seed, steps, simulated, elapsed(), failures);
        }
    }
    summary(sessions, first, seed - 1, steps, simulated, elapsed(), failures);
    return failures ? 1 : 0;
}

int replay(std::uint64_t seed)
{
    const sim::Outcome o = sim::playSeed(
        seed,
        [](int i, const sim::Step& s, bool applied, core::Millis at) {
            std::printf("%4d %s %s%s\n", i, timeText(at).c_str(), applied ? "" : "(not taken) ",
                        sim::scenarioLines(s).c_str());
        },
        [](const play::Game& g) { std::printf("     %s\n", sim::stateLine(g).c_str()); });
    std::printf("start: seed %u, clock %s\n", o.start.gameSeed, core::clockText(o.start.timeOfDay).c_str());
    if (!o.failed()) {
        std::printf("seed %llu: %zu steps, no invariant broken\n", static_cast<unsigned long long>(seed),
                    o.steps.size());
        return 0;
    }
    report(seed, o);
    return 1;
}

int shrinkSeed(std::uint64_t seed)
{
    const auto shrunk = sim::shrink(seed);
    if (!shrunk) {
        std::printf("seed %llu breaks no invariant\n", static_cast<unsigned long long>(seed));
        return 0;
    }
    std::printf("%s", sim::scenarioText(*shrunk).c_str());
    std::fprintf(stderr, "%zu steps after %d replays\n", shrunk->steps.size(), shrunk->replays);
    return 1;
}

bool number(const char* text, std::uint64_t& out)
{
    char* end = nullptr;
    out = std::strtoull(text, &end, 10);
    return end != text && *end == '\0';
}

// One ride of line 1 from 7:59:30 on the game of a seed, every duty done
// and every passenger waiting served as he asks, looking every 100 ms.
struct Sales {
    int waited = 0;
    int sold = 0;
    int takings = 0;
    int unserved = 0;
    int points = 0;
};

Sales saleRide(unsigned seed)
{
    constexpr core::Millis kStart = (7 * 60 + 59) * 60000LL + 30000;
    core::Scheduler scheduler;
    core::VirtualClock clock(scheduler, kStart);
    play::Game game(
        scheduler, clock, [] {}, seed);
    game.chooseRoute(1);
    game.startRide();
    std::set<int> waited;
    while (game.ride().running() && scheduler.now() < 3 * 3600000LL) {
        scheduler.advanceTo(scheduler.now() + 100);
        if (game.messages().shown())
            game.acknowledgeMessage();
        // Ready to depart once the order is given, never before.
        sim::doDutyWhenDue(game);
        for (int n = 1; n <= passengers::kSeats && !game.selling().openSeat(); ++n) {
            if (game.seats().taken(n) && game.seats().wantsTicket(n)) {
                waited.insert(game.seats().passenger(n));
                game.inspect(n);
            }
        }
        if (game.selling().openSeat())
            sim::sellAsAsked(game);
    }
    const score::ScoreBoard& s = game.score();
    return {static_cast<int>(waited.size()), s.ticketsSold(), s.takings(), s.passengersUnserved(), s.total()};
}

int salesFigures(int rides)
{
    Sales all;
    int least = 1 << 30, most = 0;
    for (int seed = 1; seed <= rides; ++seed) {
        const Sales s = saleRide(static_cast<unsigned>(seed));
        std::printf("seed %2d: %d waited to buy, %d sold, %d Kč, %d left unserved, %d points\n", seed, s.waited, s.sold,
                    s.takings, s.unserved, s.points);
        all.sold += s.sold;
        all.takings += s.takings;
        least = std::min(least, s.sold);
        most = std::max(most, s.sold);
    }
    std::printf("%d rides of line 1: %.1f sales (%d to %d) and %.0f Kč a ride\n", rides,
                static_cast<double>(all.sold) / rides, least, most, static_cast<double>(all.takings) / rides);
    return 0;
}

int careerFigures(int careers)
{
    constexpr int kDays = 30;
    std::set<std::string> bulletins, goals;
    std::map<std::string, std::pair<int, int>> byLevel; // rides and goals met
    // By level, how many careers held each rank after 10, 20 and 30 days.
    std::map<std::string, std::map<int, std::array<int, 4>>> ranksByDay;
    std::map<std::string, int> flaws; // the bulletin's flaws met
    long long judged = 0, byBulletin = 0, breaches = 0;
    double distinctBulletins = 0, distinctGoals = 0;
    for (int seed = 1; seed <= careers; ++seed) {
        const sim::CareerOutcome c = sim::playCareer(static_cast<std::uint64_t>(seed), kDays);
        const std::set<std::string> mine(c.bulletins.begin(), c.bulletins.end());
        const std::set<std::string> myGoals(c.goals.begin(), c.goals.end());
        std::printf("career %2d (%s): %d rides, %zu distinct bulletins, %zu distinct goals, %d goals met, "
                    "%d tickets judged, %d by the bulletin\n",
                    seed, c.level.c_str(), c.rides, mine.size(), myGoals.size(), c.goalsMet, c.judged,
                    c.decidedByBulletin);
        for (const std::string& b : c.breaches)
            std::printf("FAIL career %d: %s\n", seed, b.c_str());
        bulletins.insert(mine.begin(), mine.end());
        goals.insert(myGoals.begin(), myGoals.end());
        distinctBulletins += static_cast<double>(mine.size());
        distinctGoals += static_cast<double>(myGoals.size());
        for (int day : {10, 20, 30})
            if (static_cast<int>(c.ranks.size()) >= day)
                ++ranksByDay[c.level][day][static_cast<std::size_t>(c.ranks[static_cast<std::size_t>(day - 1)])];
        byLevel[c.level].first += c.rides;
        byLevel[c.level].second += c.goalsMet;
        judged += c.judged;
        byBulletin += c.decidedByBulletin;
        for (const auto& [flaw, count] : c.bulletinFlaws)
            flaws[flaw] += count;
        breaches += static_cast<long long>(c.breaches.size());
    }
    std::printf("%d careers of %d days: %.1f distinct bulletins and %.1f distinct goals a career "
                "(%zu bulletins and %zu goals in all); %lld tickets judged, %lld by the bulletin; "
                "%lld broke an invariant\n",
                careers, kDays, distinctBulletins / careers, distinctGoals / careers, bulletins.size(), goals.size(),
                judged, byBulletin, breaches);
    for (const auto& [flaw, count] : flaws)
        std::printf("  %s: %d tickets\n", flaw.c_str(), count);
    for (const auto& [level, counts] : byLevel)
        std::printf("  %s: %d rides, %d goals met\n", level.c_str(), counts.first, counts.second);
    // Careers by rank (Čekatel, Průvodčí, Vedoucí průvodčí, Vlakvedoucí).
    for (const auto& [level, days] : ranksByDay)
        for (const auto& [day, ranks] : days)
            std::printf("  %s after %d days: ranks %d / %d / %d / %d\n", level.c_str(), day, ranks[0], ranks[1],
                        ranks[2], ranks[3]);
    return breaches ? 1 : 0;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: random_player --seeds A..B | --seconds N | --replay SEED | --shrink SEED | --script SEED | "
                 "--sales N | --careers N\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3)
        return usage();
    const std::string option = argv[1];
    const std::string value = argv[2];
    std::uint64_t n = 0;
    if (option == "--seeds") {
        const auto dots = value.find("..");
        std::uint64_t first = 0, last = 0;
        if (dots == std::string::npos || !number(value.substr(0, dots).c_str(), first)
            || !number(value.substr(dots + 2).c_str(), last) || last < first)
            return usage();
        return playSeeds(first, [last](std::uint64_t seed, long long) { return seed <= last; });
    }
    if (option == "--seconds" && number(value.c_str(), n)) {
        // Fresh seeds every run, from where the last one cannot guess.
        const std::uint64_t first = (static_cast<std::uint64_t>(std::random_device {}()) << 32)
            ^ static_cast<std::uint64_t>(Clock::now().time_since_epoch().count());
        const auto until = Clock::now() + std::chrono::seconds(n);
        return playSeeds(first,
                         [until](std::uint64_t, long long sessions) { return sessions % 64 || Clock::now() < until; });
    }
    if (option == "--sales" && number(value.c_str(), n) && n >= 1 && n <= 1000)
        return salesFigures(static_cast<int>(n));
    if (option == "--careers" && number(value.c_str(), n) && n >= 1)
        return careerFigures(static_cast<int>(n));
    if (option == "--replay" && number(value.c_str(), n))
        return replay(n);
    if (option == "--shrink" && number(value.c_str(), n))
        return shrinkSeed(n);
    if (option == "--script" && number(value.c_str(), n)) {
        std::printf("%s", sim::sessionScript(n).c_str());
        return 0;
    }
    return usage();
}
