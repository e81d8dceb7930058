/*
 * A ride's goal is picked by a hash of the ride and the level, and its progress is then counted
 * from the events of the ride. goalFor takes a row of kGoals and the count in the level's column;
 * GoalProgress keeps that goal beside its counters. The counters only grow, and holds and progress
 * each read just those that matter to the goal's kind.
 */
#include "career/goal.h"

#include <array>
#include <cstdint>

TEXT_CONTEXT("career::Goal");

namespace career {

namespace {

// FNV-1a over the ride's words: the same goal for the same ride on every
// machine.
std::uint64_t rideHash(const RideKey& ride, Level level)
{
    const std::string key = std::to_string(ride.line) + "|" + std::to_string(ride.direction) + "|" + ride.from + "|"
        + ride.to + "|" + std::to_string(ride.departure) + "|" + std::to_string(ride.day) + "|" + levelWord(level);
    std::uint64_t h = 1469598103934665603ULL;
    // Read as unsigned char, since a plain char may be signed and a non-ASCII byte of a station
    // name would then hash differently from platform to platform.
    for (unsigned char c : key) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

struct GoalRow {
    GoalKind kind;
    // The count at a novice's, a conductor's and a train manager's level
    // (the player's own settings take the conductor's).
    std::array<int, 3> counts;
};

// SellClean has to stay in row 0, because goalFor leaves it out by drawing from row 1 on. A count
// of 0 marks the kinds that have none.
constexpr std::array<GoalRow, 5> kGoals = {{
    {GoalKind::SellClean, {2, 4, 6}},
    {GoalKind::NoPenalty, {0, 0, 0}},
    {GoalKind::CheckAllTo, {0, 0, 0}},
    {GoalKind::JudgeRight, {6, 10, 15}},
    {GoalKind::CatchInvalid, {1, 3, 5}},
}};

std::size_t levelColumn(Level level)
{
    switch (level) {
        case Level::Novice: return 0;
        case Level::TrainManager: return 2;
        default: return 1;
    }
}

} // namespace

std::string Goal::code() const
{
    switch (kind) {
        case GoalKind::SellClean: return "sell_clean:" + std::to_string(count);
        case GoalKind::NoPenalty: return "no_penalty";
        case GoalKind::CheckAllTo: return "check_all_to:" + station;
        case GoalKind::JudgeRight: return "judge_right:" + std::to_string(count);
        case GoalKind::CatchInvalid: return "catch_invalid:" + std::to_string(count);
    }
    return "no_penalty";
}

core::PlayerText Goal::text() const
{
    switch (kind) {
        case GoalKind::SellClean: return PLAYER_TEXT_N("Prodejte %n jízdenky bez chyby.").count(count);
        case GoalKind::NoPenalty: return PLAYER_TEXT("Žádný trestný bod.");
        case GoalKind::CheckAllTo: return PLAYER_TEXT("Zkontrolujte každou jízdenku do stanice %1.").with({station});
        case GoalKind::JudgeRight: return PLAYER_TEXT_N("Posuďte správně %n jízdenek.").count(count);
        case GoalKind::CatchInvalid: return PLAYER_TEXT_N("Odhalte %n neplatné jízdenky.").count(count);
    }
    return {};
}

Goal goalFor(const RideKey& ride, Level level, bool sells)
{
    const std::uint64_t h = rideHash(ride, level);
    std::size_t row = h % kGoals.size();
    // Draws again from other bits of the hash among rows 1 to 4: (h >> 8) % 4 = 2 gives row 3,
    // JudgeRight.
    if (!sells && kGoals[row].kind == GoalKind::SellClean)
        row = 1 + (h >> 8) % (kGoals.size() - 1);
    Goal goal;
    goal.kind = kGoals[row].kind;
    goal.count = kGoals[row].counts[levelColumn(level)];
    if (goal.kind == GoalKind::CheckAllTo)
        goal.station = ride.to;
    return goal;
}

void GoalProgress::ticketJudged(bool right, bool invalid)
{
    if (right)
        ++judgedRight_;
    // An invalid ticket counts as caught only when it was judged right; one let through adds to
    // neither counter.
    if (right && invalid)
        ++caught_;
}

void GoalProgress::ticketSold(bool right) { ++(right ? soldRight_ : soldWrong_); }

void GoalProgress::leftUnjudged(const std::string& to)
{
    if (goal_.kind == GoalKind::CheckAllTo && to == goal_.station)
        ++missed_;
}

// NoPenalty and CheckAllTo hold from the start and can only be lost, JudgeRight and CatchInvalid
// can only be gained. SellClean can be gained and then lost for good by one wrong sale.
bool GoalProgress::holds() const
{
    switch (goal_.kind) {
        case GoalKind::SellClean: return soldWrong_ == 0 && soldRight_ >= goal_.count;
        case GoalKind::NoPenalty: return penalties_ == 0;
        case GoalKind::CheckAllTo: return missed_ == 0;
        case GoalKind::JudgeRight: return judgedRight_ >= goal_.count;
        case GoalKind::CatchInvalid: return caught_ >= goal_.count;
    }
    return false;
}

core::PlayerText GoalProgress::progress() const
{
    // Capped at the wanted count, so seven right judgements of six read "6 z 6".
    const auto of = [](int done, int wanted) {
        return PLAYER_TEXT("%1 z %2").with({std::to_string(std::min(done, wanted)), std::to_string(wanted)});
    };
    switch (goal_.kind) {
        case GoalKind::SellClean: return soldWrong_ ? PLAYER_TEXT("zmařen") : of(soldRight_, goal_.count);
        case GoalKind::NoPenalty: return penalties_ ? PLAYER_TEXT("zmařen") : PLAYER_TEXT("zatím drží");
        case GoalKind::CheckAllTo: return missed_ ? PLAYER_TEXT("zmařen") : PLAYER_TEXT("zatím drží");
        case GoalKind::JudgeRight: return of(judgedRight_, goal_.count);
        case GoalKind::CatchInvalid: return of(caught_, goal_.count);
    }
    return {};
}

} // namespace career
