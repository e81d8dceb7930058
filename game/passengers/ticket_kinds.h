#pragma once

#include <array>
#include <string>

#include "core/player_text.h"

namespace passengers {

// The eight kinds of travel document, in the order of the rotation and of
// the rows of the settings screen; each has a valid (1) and an invalid (2)
// column, which makes the sixteen stages of the ticket-kind rotation.
constexpr int kKinds = 8;
constexpr int kStages = 2 * kKinds;

// The short code of each kind; a stage's code is its kind's code followed
// by the column: "St1", "St2", "Zp1" ... "SP2".
inline const std::array<const char*, kKinds>& kindCodes()
{
    static const std::array<const char*, kKinds> codes = {"St", "Zp", "Cas", "Ps", "Rez", "JP", "JI", "SP"};
    return codes;
}

// The kinds as the legend of the settings screen names them, to be shown
// under the context "passengers::Kind".
inline const std::array<const char*, kKinds>& kindNames()
{
    static const std::array<const char*, kKinds> names = {
        PLAYER_TEXT_NOOP_IN("passengers::Kind", "Jízdenka zákaznická jednoduchá"),
        PLAYER_TEXT_NOOP_IN("passengers::Kind", "Jízdenka zákaznická zpáteční"),
        PLAYER_TEXT_NOOP_IN("passengers::Kind", "Jízdenka traťová týdenní"),
        PLAYER_TEXT_NOOP_IN("passengers::Kind", "Psaná jízdenka vydaná ve vlaku"),
        PLAYER_TEXT_NOOP_IN("passengers::Kind", "Režijka"),
        PLAYER_TEXT_NOOP_IN("passengers::Kind", "Junior pas"),
        PLAYER_TEXT_NOOP_IN("passengers::Kind", "Junior pas - ISIC"),
        PLAYER_TEXT_NOOP_IN("passengers::Kind", "Senior pas")};
    return names;
}

// The kinds of travel document, in the order of kindCodes().
enum class TicketKind {
    Single, // Jízdenka zákaznická jednoduchá
    Return, // Jízdenka zákaznická zpáteční
    Weekly, // Jízdenka traťová týdenní
    Written, // Psaná jízdenka vydaná ve vlaku
    Staff, // Režijka
    Junior, // Junior pas
    JuniorIsic, // Junior pas - ISIC
    Senior, // Senior pas
};

// A kind's place in the rotation's order, 0 .. 7, and the kind at a place.
constexpr int kindIndex(TicketKind kind) { return static_cast<int>(kind); }
constexpr TicketKind kindAt(int index) { return static_cast<TicketKind>(index); }

// A pass names its holder and validity only: no stations, km or persons.
constexpr bool isPass(TicketKind kind) { return kind >= TicketKind::Staff; }
constexpr bool isReturn(TicketKind kind) { return kind == TicketKind::Return; }
constexpr bool isWeekly(TicketKind kind) { return kind == TicketKind::Weekly; }
// Written by the conductor on the train, not bought at a booking office.
constexpr bool isWritten(TicketKind kind) { return kind == TicketKind::Written; }
// A return or season ticket counts both ways between its stations.
constexpr bool runsBothWays(TicketKind kind) { return isReturn(kind) || isWeekly(kind); }

// The kind's short code ("St", "Zp" ...) and its name as the settings
// screen's legend shows it.
inline const char* kindCode(TicketKind kind) { return kindCodes()[static_cast<std::size_t>(kindIndex(kind))]; }
inline core::PlayerText kindName(TicketKind kind)
{
    return {"passengers::Kind", kindNames()[static_cast<std::size_t>(kindIndex(kind))]};
}

// A stage's kind (0 .. 7, or as a kind) and whether its column is the
// invalid one.
constexpr int stageKind(int stage) { return stage / 2; }
constexpr TicketKind stageTicketKind(int stage) { return kindAt(stageKind(stage)); }
constexpr bool stageIsInvalid(int stage) { return stage % 2 == 1; }

// No stage of the rotation runs: every count is 0, so nobody boards.
constexpr int kNoStage = -1;

// A stage's code; none for kNoStage.
inline std::string stageCode(int stage)
{
    if (stage < 0 || stage >= kStages)
        return {};
    return std::string(kindCodes()[static_cast<std::size_t>(stageKind(stage))]) + (stageIsInvalid(stage) ? "2" : "1");
}

// The index of a stage code, or -1.
inline int stageIndex(const std::string& code)
{
    for (int i = 0; i < kStages; ++i) {
        if (code == stageCode(i))
            return i;
    }
    return -1;
}

// The counts every stage starts with: mostly single tickets, some of every
// other kind, and a few invalid ones of each, so that about one passenger
// in seven holds an invalid ticket. (A count of 0 would leave its kind and
// column out altogether.)
inline std::array<int, kStages> initialCounts() { return {30, 3, 8, 1, 8, 1, 3, 1, 2, 1, 3, 1, 2, 1, 3, 1}; }

} // namespace passengers
