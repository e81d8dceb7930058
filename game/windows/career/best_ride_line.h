#pragma once

#include <QString>
#include <optional>
#include <tuple>

#include "journal/journal.h"

namespace play {
class Game;
}

namespace career {

// The line the new-ride screen shows under its buttons: the best ride kept
// over the chosen section at the chosen level and hurry. Read again only
// when the choice changes or a ride has ended since.
class BestRideLine {
public:
    BestRideLine(journal::Journal& journal, const play::Game& game) : journal_(journal), game_(game) { }
    // The line and its tip; empty while no line or no section is chosen.
    struct Shown {
        QString text;
        QString tip;
    };
    Shown text(int ridesEnded);

private:
    journal::Journal& journal_;
    const play::Game& game_;
    using Key = std::tuple<int, std::string, std::string, int, bool, int>;
    std::optional<Key> read_;
    Shown shown_;
};

} // namespace career
