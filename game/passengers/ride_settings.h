#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/player_text.h"
#include "passengers/ticket_kinds.h"
#include "passengers/ticket_sale.h"

namespace passengers {

// The limits the settings screen offers for the passengers in the coach,
// from "fewer than 10" to "more than 60", and the passengers per phase
// each stands for.
constexpr std::array<int, 7> kPassengerLimits = {10, 20, 30, 40, 50, 60, 72};
// Fewer than 50, unless the player chose otherwise.
constexpr int kDefaultPassengerLimit = 4;
// A count box holds up to three digits.
constexpr int kMostCount = 999;

// What the player chooses on the settings screen, as values the game takes:
// the limit (an index into kPassengerLimits), every stage's count and the
// share without a ticket in per cent. Made plain, it is the defaults.
struct SettingsChoice {
    int passengerLimit = kDefaultPassengerLimit;
    std::array<int, kStages> counts = initialCounts();
    int ticketless = kDefaultTicketless;
    bool operator==(const SettingsChoice&) const = default;
};

// The ride settings screen: open in front of the new-ride screen or not,
// the limit of passengers in the coach and the count box of every
// ticket-kind stage as typed.
class RideSettings {
public:
    RideSettings();

    bool open() const { return open_; }
    void show() { open_ = true; }

    // The chosen limit, an index into kPassengerLimits.
    int passengerLimit() const { return limit_; }
    // Chooses a limit and gives the passengers per phase it stands for;
    // nothing for an index out of range.
    std::optional<int> choosePassengerLimit(int limit);

    const std::string& countText(int stage) const { return texts_.at(static_cast<std::size_t>(stage)); }
    // A count box takes whole numbers 0 .. 999; an empty box keeps the last
    // count it held for the rotation.
    void typeCount(int stage, const std::string& text);
    // The count a stage hands over with: its box's last valid count.
    int count(int stage) const { return valid_.at(static_cast<std::size_t>(stage)); }
    const std::array<int, kStages>& counts() const { return valid_; }
    // Every count is 0: no stage of the rotation runs, so nobody boards.
    bool nobodyBoards() const;

    // The share of passengers boarding without a ticket, in per cent, as
    // typed and as it holds: its box's last valid value, 0 .. 50.
    const std::string& ticketlessText() const { return ticketlessText_; }
    void typeTicketless(const std::string& text);
    int ticketlessShare() const { return ticketless_; }

    // OK: every box must hold a count and the share without a ticket one
    // from 0 to 50. Closes the screen, or says which box to fill and keeps
    // it open.
    std::optional<core::PlayerText> confirm();

    // What holds now: the limit, each box's last valid count, the share.
    SettingsChoice choice() const { return {limit_, valid_, ticketless_}; }
    // Every value at once, as if chosen and typed; a value the screen would
    // not take leaves its setting as it was.
    void choose(const SettingsChoice& choice);

private:
    bool open_ = false;
    int limit_ = kDefaultPassengerLimit;
    std::array<std::string, kStages> texts_;
    std::array<int, kStages> valid_ = initialCounts();
    std::string ticketlessText_;
    int ticketless_ = 0;
};

} // namespace passengers
