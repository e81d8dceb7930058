#pragma once

#include <array>
#include <optional>
#include <string>

#include "passengers/ticket_kinds.h"

namespace passengers {

// The ride settings screen: open in front of the new-ride screen or not,
// the most passengers in the coach (option 11 .. 17) and the count box of
// every ticket-kind stage as typed.
class RideSettings {
public:
    RideSettings();

    bool open() const { return open_; }
    void show() { open_ = true; }

    int maxPassengersOption() const { return option_; }
    // Chooses option 11 .. 17 and gives the passengers per phase it stands
    // for; nothing for any other option.
    std::optional<int> chooseMaxPassengers(int option);

    const std::string& countText(int stage) const { return texts_.at(static_cast<std::size_t>(stage)); }
    // A count box takes whole numbers 0 .. 999; an empty box keeps the last
    // count it held for the rotation.
    void typeCount(int stage, const std::string& text);
    // The count a stage hands over with: its box's last valid count.
    int count(int stage) const { return valid_.at(static_cast<std::size_t>(stage)); }
    const std::array<int, kStages>& counts() const { return valid_; }

    // OK: every box must hold a count. Closes the screen, or says which box
    // to fill and keeps it open.
    std::optional<std::string> confirm();

private:
    bool open_ = false;
    int option_ = 15;
    std::array<std::string, kStages> texts_;
    std::array<int, kStages> valid_ = initialCounts();
};

} // namespace passengers
