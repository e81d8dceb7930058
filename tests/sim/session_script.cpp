#include "sim/session_script.h"

#include "core/text.h"
#include "sim/play.h"

namespace sim {

namespace {
std::string expectText(const std::string& target, const std::string& text)
{
    return "expect " + target + " text " + (text.empty() ? "\"\"" : text) + "\n";
}
std::string flag(bool b) { return b ? "true" : "false"; }
} // namespace

std::string sessionScript(std::uint64_t seed)
{
    Outcome played = playSeed(seed);
    // Quitting ends a script, so the session stops before the quit.
    std::vector<Step> steps;
    for (std::size_t i = 0; i < played.steps.size(); ++i) {
        const Action a = played.steps[i].action;
        const bool quits = a == Action::Quit || (a == Action::PressEndButton && i + 1 == played.steps.size());
        if (quits && played.applied[i])
            break;
        steps.push_back(played.steps[i]);
    }
    std::string out =
        "seed " + std::to_string(played.start.gameSeed) + "\nclock " + core::clockText(played.start.timeOfDay) + "\n";
    Session session(played.start);
    std::vector<Step> taken;
    for (const Step& s : steps) {
        if (session.apply(s))
            taken.push_back(s);
    }
    out += scenarioBody(taken);
    const play::Game& g = session.game();
    out += expectText("Label21", std::to_string(g.score().total()));
    out += expectText("Label23", std::to_string(g.score().gained()));
    out += expectText("Label30", g.ride().station());
    out += "expect Label30 visible " + flag(g.ride().standsAtStation()) + "\n";
    out += "expect Command4 enabled " + flag(g.ride().dutyPossible()) + "\n";
    out += "expect Chyba visible " + flag(g.messages().shown()) + "\n";
    // Not the Timers window's boxes: one the player is editing shows what
    // was typed, not the value that has moved on since.
    for (int n = 1; n <= passengers::kSeats; ++n)
        out += "expect Cestující" + std::to_string(n) + " visible " + flag(g.seats().taken(n)) + "\n";
    return out;
}

} // namespace sim
