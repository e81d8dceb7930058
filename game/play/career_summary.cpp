/*
 * Builds the career lines shown after a ride, in a fixed order: the level, then the goal if it has
 * a result, then one line for each bulletin rule that was used in a judgement. It only reads from
 * the game.
 */
#include "play/career_summary.h"

#include "play/game.h"

TEXT_CONTEXT("play::CareerSummary");

namespace play {

namespace {

core::PlayerText familyName(career::RuleFamily family)
{
    switch (family) {
        case career::RuleFamily::BusStretch: return PLAYER_TEXT("výluka s náhradním autobusem");
        case career::RuleFamily::KindRefused: return PLAYER_TEXT("neuznávaný doklad");
        case career::RuleFamily::SummerTicket: return PLAYER_TEXT("letní jízdenka");
        case career::RuleFamily::ZtpSurcharge: return PLAYER_TEXT("přirážka a průkaz ZTP");
        case career::RuleFamily::FareChange: return PLAYER_TEXT("nové jízdné");
    }
    // Reached only by a value outside the listed families; the rule's line then has an empty name.
    return {};
}

} // namespace

std::vector<core::PlayerText> careerSummary(const Game& game)
{
    std::vector<core::PlayerText> lines;
    lines.push_back(PLAYER_TEXT("Úroveň: %1").withWords({career::levelName(game.rideTerms().level)}));
    // Two questions in one value: an empty result adds no goal line, while a present false gives
    // the line for a goal not met.
    if (const auto met = game.goalMet()) {
        const core::PlayerText goal = game.goalProgress().goal().text();
        lines.push_back(*met ? PLAYER_TEXT("Cíl splněn: %1").withWords({goal})
                             : PLAYER_TEXT("Cíl nesplněn: %1").withWords({goal}));
    }
    for (const career::RuleDecisions& d : game.ruleTally().decisions()) {
        // A rule that judged nothing is left out, so no line reads 0 of 0; 2 right of 3 judged
        // gives "2 z 3".
        if (d.judged > 0)
            // The counts fill %1 and %2, the rule's family %3.
            lines.push_back(PLAYER_TEXT("Rozhodl oběžník (%3): %1 z %2 správně.")
                                .with({std::to_string(d.right), std::to_string(d.judged)})
                                .withWords({familyName(d.rule.family)}));
    }
    return lines;
}

} // namespace play
