#pragma once

namespace play {
class Game;
}

namespace app {

// The factor of fast time the player chose in the settings (5×, 10× or
// 30×), kept between runs in the program's QSettings: read once at start,
// written whenever the player chooses another. Script mode points QSettings
// at its private folder, so scripts never touch the player's choice.
class FastFactorSetting {
public:
    explicit FastFactorSetting(play::Game& game);
};

} // namespace app
