/*
 * Cuts a seed's failing session down by replaying candidates. shrink plays the seed, keeps its
 * steps up to the breach and hands them to a Shrinker. That drops runs of steps, makes the
 * remaining ones plainer, then drops runs again. Every candidate goes through fails, and replaces
 * the current steps only when its replay breaks the same invariant. scenarioText writes the result
 * as a script headed by a comment naming the breach.
 */
#include "sim/shrink.h"

#include "core/text.h"

namespace sim {

namespace {

class Shrinker {
public:
    // Start and invariant stay fixed for all replays, so a candidate that breaks a different
    // invariant is refused and the search cannot drift to another failure.
    Shrinker(const Start& start, std::string invariant) : start_(start), invariant_(std::move(invariant)) { }

    // Whether the steps still break the same invariant; keeps those up to
    // the failing one, without the steps the windows did not take.
    bool fails(std::vector<Step>& steps)
    {
        ++replays;
        const Outcome o = replaySteps(start_, steps);
        if (!o.breach || o.breach->invariant != invariant_)
            return false;
        std::vector<Step> taken;
        for (int i = 0; i <= o.failedStep; ++i) {
            // The failing step stays even if it was not applied, since the breach was seen there.
            if (o.applied[static_cast<std::size_t>(i)] || i == o.failedStep)
                taken.push_back(o.steps[static_cast<std::size_t>(i)]);
        }
        steps = std::move(taken);
        breach = *o.breach;
        return true;
    }

    // Drops ever smaller runs of steps while the failure stays.
    void dropRuns(std::vector<Step>& steps)
    {
        // With 10 steps the runs are 5, 2 and 1 long. After a success i stays put, because the
        // next run has slid into its place.
        for (std::size_t chunk = std::max<std::size_t>(steps.size() / 2, 1);; chunk /= 2) {
            for (std::size_t i = 0; i < steps.size();) {
                std::vector<Step> fewer = steps;
                fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i),
                            fewer.begin() + static_cast<std::ptrdiff_t>(std::min(i + chunk, steps.size())));
                if (fails(fewer))
                    steps = std::move(fewer);
                else
                    i += chunk;
            }
            if (chunk == 1)
                break;
        }
    }

    // Plainer steps: clicks for keys, plain waits for late ones, shorter
    // waits.
    void simplify(std::vector<Step>& steps)
    {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            auto attempt = [&](const Step& plainer) {
                std::vector<Step> other = steps;
                other[i] = plainer;
                if (!fails(other))
                    return false;
                steps = std::move(other);
                return true;
            };
            Step s = steps[i];
            if (s.byKey) {
                s.byKey = false;
                attempt(s);
            }
            // A successful attempt can also shorten the list, so i is checked again before each
            // use.
            if (i < steps.size() && steps[i].action == Action::WaitLate) {
                Step plain = steps[i];
                plain.action = Action::Wait;
                attempt(plain);
            }
            while (i < steps.size() && steps[i].action == Action::Wait && steps[i].ms > 1) {
                Step shorter = steps[i];
                // From 2000 ms up the half is cut to whole seconds: 7000 becomes 3000, then 1000,
                // then 500, 250 and so on down to 1.
                shorter.ms = shorter.ms >= 2000 ? shorter.ms / 2 / 1000 * 1000 : shorter.ms / 2;
                if (!attempt(shorter))
                    break;
            }
        }
    }

    int replays = 0;
    Breach breach;

private:
    Start start_;
    std::string invariant_;
};

} // namespace

std::optional<Shrunk> shrink(std::uint64_t seed)
{
    const Outcome first = playSeed(seed);
    if (!first.breach)
        return std::nullopt;
    Shrinker s(first.start, first.breach->invariant);
    std::vector<Step> steps(first.steps.begin(), first.steps.begin() + first.failedStep + 1);
    // Removes the steps not taken and sets breach before any candidate is tried.
    s.fails(steps);
    s.dropRuns(steps);
    s.simplify(steps);
    s.dropRuns(steps);
    // The extra one counts the first playSeed, which does not pass through fails.
    return Shrunk {first.start, steps, s.breach, s.replays + 1};
}

std::string scenarioText(const Shrunk& shrunk)
{
    std::string out = "# Found by the random player: " + shrunk.breach.invariant + " (" + shrunk.breach.detail
        + ") after the last step.\n";
    out += "seed " + std::to_string(shrunk.start.gameSeed) + "\n";
    out += "clock " + core::clockText(shrunk.start.timeOfDay) + "\n";
    return out + scenarioBody(shrunk.steps);
}

} // namespace sim
