#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "career/level.h"
#include "career/rank.h"
#include "career/ride_digest.h"
#include "core/date.h"
#include "core/player_text.h"

namespace career {

// Judgements of one family of flaws or one kind of ticket: how many were
// judged, and of them right.
struct Tally {
    int right = 0;
    int judged = 0;
    bool operator==(const Tally&) const = default;
};

// What the conductor has done at one level.
struct LevelRecord {
    static constexpr std::size_t kChartRides = 30;
    int rides = 0;
    int fullRides = 0;
    int netPoints = 0; // of the full rides, each counted when above zero
    Rank rank = Rank::Candidate;
    std::deque<int> lastNets; // the last rides' net points, oldest first
};

// Feats of skill, each kept with the day it was first reached.
enum class Milestone {
    HundredRightInARow, // "100 jízdenek za sebou posouzených správně"
    AllTenLines, // "všech deset linek": a full ride on each
    PastMidnight, // "jízda přes půlnoc": a full ride that reached its end after midnight
    SpotlessRide, // a full ride with tickets judged and no penalty point
};
constexpr std::array<Milestone, 4> kMilestones = {Milestone::HundredRightInARow, Milestone::AllTenLines,
                                                  Milestone::PastMidnight, Milestone::SpotlessRide};
core::PlayerText milestoneName(Milestone m);

// The name of a flaw's stable word as the record lists it ("jízdenka do
// jiné stanice"); a word it does not know, as it is.
core::PlayerText flawFamilyName(const std::string& flaw);
// Whether the game knows the flaw's word (the journal refuses another).
bool knownFlaw(const std::string& flaw);
// The flaws' words in the order the record lists them.
std::vector<std::string> flawWords();

// The conductor's record: everything the journal's rides add up to, taken
// one ride at a time, oldest first. Computed afresh from the journal, so it
// is as true as the journal after any crash.
class Record {
public:
    static constexpr int kLines = 10;
    static constexpr int kRightInARow = 100;

    void add(const RideDigest& ride);

    int rides() const { return rides_; }
    std::int64_t dutyMs() const { return dutyMs_; }
    // The lines with at least one full ride.
    const std::set<int>& linesRidden() const { return lines_; }
    int goalsSet() const { return goalsSet_; }
    int goalsMet() const { return goalsMet_; }
    const LevelRecord& level(Level l) const { return levels_[static_cast<std::size_t>(l)]; }
    // By flaw word and by ticket kind code, in the words' order.
    const std::map<std::string, Tally>& byFlaw() const { return byFlaw_; }
    const std::map<std::string, Tally>& byKind() const { return byKind_; }
    int rightInARow() const { return streak_; }
    std::optional<core::Day> reached(Milestone m) const;

private:
    int rides_ = 0;
    std::int64_t dutyMs_ = 0;
    std::set<int> lines_;
    int goalsSet_ = 0;
    int goalsMet_ = 0;
    std::array<LevelRecord, 4> levels_ {};
    std::map<std::string, Tally> byFlaw_;
    std::map<std::string, Tally> byKind_;
    int streak_ = 0;
    std::map<Milestone, core::Day> reached_;
};

Record recordOf(const std::vector<RideDigest>& rides);

} // namespace career
