#pragma once

#include <string>

#include "career/level.h"
#include "core/date.h"
#include "core/player_text.h"

namespace career {

// What a ride is: its line, direction, section, departure and date, all a
// ride's goal is chosen from (with the level).
struct RideKey {
    int line = 0;
    int direction = 0; // 0 there ("Tam"), 1 back
    std::string from;
    std::string to;
    int departure = 0; // minutes after midnight
    core::Day day = 0;
};

// The kinds of goal a ride may set.
enum class GoalKind {
    SellClean, // sell this many tickets, each without a mistake
    NoPenalty, // not one penalty point
    CheckAllTo, // every ticket to the station judged before it leaves
    JudgeRight, // judge this many tickets right
    CatchInvalid, // find this many invalid tickets
};

struct Goal {
    GoalKind kind = GoalKind::NoPenalty;
    int count = 0; // SellClean, JudgeRight, CatchInvalid
    std::string station; // CheckAllTo

    // The stable code the journal keeps: "sell_clean:4", "no_penalty",
    // "check_all_to:Doksy", "judge_right:10", "catch_invalid:3".
    std::string code() const;
    // The goal as the player reads it ("Prodejte 4 jízdenky bez chyby.").
    core::PlayerText text() const;
    bool operator==(const Goal&) const = default;
};

// The goal of a ride at a level, always the same for the same ride and
// level. Where nobody boards without a ticket (sells is false) no goal
// asks for sales.
Goal goalFor(const RideKey& ride, Level level, bool sells);

// How far a ride has come towards its goal: told of every judgement, sale,
// penalty and ticket that left unjudged; met only by a ride run to its
// end station.
class GoalProgress {
public:
    GoalProgress() = default;
    explicit GoalProgress(Goal goal) : goal_(std::move(goal)) { }

    const Goal& goal() const { return goal_; }
    void ticketJudged(bool right, bool invalid);
    void ticketSold(bool right);
    void penalty() { ++penalties_; }
    // A passenger left with a ticket nobody judged; to is its to station.
    void leftUnjudged(const std::string& to);

    // Whether the goal holds so far (a ride that ends now at its end
    // station meets it).
    bool holds() const;
    // The goal's state in a word or two for the card ("2 z 4", "zatím
    // drží", "zmařen").
    core::PlayerText progress() const;

private:
    Goal goal_;
    int soldRight_ = 0;
    int soldWrong_ = 0;
    int judgedRight_ = 0;
    int caught_ = 0;
    int penalties_ = 0;
    int missed_ = 0;
};

} // namespace career
