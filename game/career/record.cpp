/*
 * Finished rides are folded one by one into running totals: per level, per flaw, per ticket kind,
 * and the milestones. recordOf starts from an empty Record and calls add for each digest. The
 * order counts, since the streak, the recent nets and the day of a milestone all depend on which
 * ride came before, so the rides should be passed oldest first.
 */
#include "career/record.h"

#include <algorithm>
#include <iterator>

TEXT_CONTEXT("career::Record");

namespace career {

namespace {

struct FlawFamily {
    const char* word;
    const char* name;
};

// The flaws a ticket can have, and those the day's bulletin brings.
constexpr FlawFamily kFlawFamilies[] = {
    {"none", PLAYER_TEXT_NOOP("platná jízdenka")},
    {"expired", PLAYER_TEXT_NOOP("jízdenka s prošlou platností")},
    {"not_yet_valid", PLAYER_TEXT_NOOP("jízdenka, která ještě neplatí")},
    {"past_destination", PLAYER_TEXT_NOOP("jízdenka do jiné stanice")},
    {"other_line", PLAYER_TEXT_NOOP("jízdenka jiné linky")},
    {"wrong_distance", PLAYER_TEXT_NOOP("jízdenka na jinou vzdálenost")},
    {"bus_stretch", PLAYER_TEXT_NOOP("úsek náhradní autobusové dopravy")},
    {"kind_refused", PLAYER_TEXT_NOOP("druh jízdenky, který linka ten den nebere")},
    {"summer_ticket", PLAYER_TEXT_NOOP("letní jízdenka mimo červenec a srpen")},
    {"ztp_surcharge", PLAYER_TEXT_NOOP("příplatek a průkaz ZTP")},
    {"fare_change", PLAYER_TEXT_NOOP("změna jízdného")},
};

} // namespace

core::PlayerText flawFamilyName(const std::string& flaw)
{
    for (const FlawFamily& f : kFlawFamilies)
        if (flaw == f.word)
            return PLAYER_TEXT(f.name);
    // A flaw word outside the table is shown as it stands rather than dropped.
    return core::PlayerText::verbatim(flaw);
}

bool knownFlaw(const std::string& flaw)
{
    return std::any_of(std::begin(kFlawFamilies), std::end(kFlawFamilies),
                       [&](const FlawFamily& f) { return flaw == f.word; });
}

std::vector<std::string> flawWords()
{
    std::vector<std::string> words;
    for (const FlawFamily& f : kFlawFamilies)
        words.emplace_back(f.word);
    return words;
}

core::PlayerText milestoneName(Milestone m)
{
    switch (m) {
        case Milestone::HundredRightInARow: return PLAYER_TEXT("100 jízdenek za sebou posouzených správně");
        case Milestone::AllTenLines: return PLAYER_TEXT("všech deset linek");
        case Milestone::PastMidnight: return PLAYER_TEXT("jízda přes půlnoc");
        case Milestone::SpotlessRide: return PLAYER_TEXT("celá jízda bez trestného bodu");
    }
    return {};
}

void Record::add(const RideDigest& ride)
{
    // try_emplace leaves an existing entry alone, so a milestone keeps the day it was first
    // reached.
    const auto reach = [&](Milestone m) { reached_.try_emplace(m, ride.day); };
    ++rides_;
    dutyMs_ += std::max<std::int64_t>(0, ride.dutyMs);
    // A goal counts as set only when the ride also carries a verdict on it; with goalMet empty the
    // ride changes neither counter.
    if (!ride.terms.goal.empty() && ride.goalMet) {
        ++goalsSet_;
        if (*ride.goalMet)
            ++goalsMet_;
    }
    // The enum value is the index, so levels_ needs a slot for every Level.
    LevelRecord& level = levels_[static_cast<std::size_t>(ride.terms.level)];
    ++level.rides;
    level.lastNets.push_back(ride.net());
    // Keeps the latest kChartRides nets, dropping the oldest. Rides that were not full are among
    // them.
    if (level.lastNets.size() > LevelRecord::kChartRides)
        level.lastNets.pop_front();
    if (ride.fullRide) {
        lines_.insert(ride.line);
        ++level.fullRides;
        // A ride below zero adds nothing and takes nothing away: nets of 40, -15 and 30 make 70,
        // not 55.
        level.netPoints += std::max(0, ride.net());
        // A rank once earned stays, whatever comes after.
        level.rank = std::max(level.rank, rankFor(level.fullRides, level.netPoints));
        if (static_cast<int>(lines_.size()) >= kLines)
            reach(Milestone::AllTenLines);
        if (ride.pastMidnight)
            reach(Milestone::PastMidnight);
        if (ride.penalty == 0 && !ride.judgements.empty())
            reach(Milestone::SpotlessRide);
    }
    for (const JudgementDigest& j : ride.judgements) {
        // Each judgement is tallied twice, under its flaw and under its ticket kind; operator[]
        // creates the entry at its first use.
        for (Tally* t : {&byFlaw_[j.flaw], &byKind_[j.ticketKind]}) {
            ++t->judged;
            t->right += j.right ? 1 : 0;
        }
        // The streak runs on from ride to ride, across levels and through rides that were not
        // full; one wrong judgement sets it back to 0.
        streak_ = j.right ? streak_ + 1 : 0;
        if (streak_ >= kRightInARow)
            reach(Milestone::HundredRightInARow);
    }
}

std::optional<core::Day> Record::reached(Milestone m) const
{
    const auto it = reached_.find(m);
    if (it == reached_.end())
        return std::nullopt;
    return it->second;
}

Record recordOf(const std::vector<RideDigest>& rides)
{
    Record r;
    for (const RideDigest& ride : rides)
        r.add(ride);
    return r;
}

} // namespace career
