#pragma once

#include "passengers/ride_settings.h"
#include "play/fast_time.h"
#include "play/key_map.h"
#include "sound/sound_switches.h"
#include "play/game_size.h"

namespace app {

// One preference of the player's: its key in the settings file, its default
// and the range of values the game takes; where the game takes only some
// values of it, the rule that says which (declared where those values are).
struct Preference {
    const char* key;
    int fallback;
    int least;
    int most;
    bool (*takes)(int) = nullptr;
};

// Every preference the game keeps between runs, declared once.
inline constexpr Preference kSoundOn {"sound/on", 1, 0, 1};
inline constexpr Preference kAnnouncementsOn {"sound/announcements", 1, 0, 1};
inline constexpr Preference kVolume {"sound/volume", sound::SoundSwitches::kDefaultVolume, 0, 100};
// The captions ("Titulky"): 1 on, 0 off, -1 (or missing) not chosen, on
// where nothing is heard.
inline constexpr Preference kCaptions {"sound/captions", -1, -1, 1};
inline constexpr Preference kFastFactor {"fastTime/factor", play::kDefaultFastFactor, play::kFastFactors.front(),
                                         play::kFastFactors.back(), play::isFastFactor};
// How large the whole game is drawn, in per cent ("Velikost"), applied at
// the program's start.
inline constexpr Preference kSize {"window/size", play::kDefaultSize, play::kSizeSteps.front(), play::kSizeSteps.back(),
                                   play::isSizeStep};
// "Bez spěchu": rides without hurry.
inline constexpr Preference kRelaxed {"rides/relaxed", 0, 0, 1};
// The ride settings as OK last took them: the option of the passenger
// limit (0: fewer than 10 .. 6: more than 60), the share without a ticket
// in per cent, and each stage's count, named by its code.
inline constexpr Preference kPassengerLimit {"rides/passengerLimit", passengers::kDefaultPassengerLimit, 0,
                                             static_cast<int>(passengers::kPassengerLimits.size()) - 1};
inline constexpr Preference kTicketless {"rides/withoutTicket", passengers::kDefaultTicketless, 0,
                                         passengers::kMostTicketless};
// The level chosen on the new-ride screen, as career::Level counts them
// (0: the player's own settings, 1: Nováček, 2: Průvodčí, 3: Vlakvedoucí).
inline constexpr Preference kLevel {"rides/level", 0, 0, 3};
// A stage's count (0 .. 15, the rotation's order): "rides/count/St1" ...
Preference ticketCount(int stage);

// The player's preferences, in ~/.config/Kolvana/Kolvana03.conf on Linux
// (QSettings; script mode points it at its own folder), read and
// written only here. A value missing, not a number or out of its range
// reads as the default.
class Preferences {
public:
    int read(const Preference& p) const;
    void write(const Preference& p, int value);

    // The ride settings, each value read as read() reads it.
    passengers::SettingsChoice rideSettings() const;
    void keepRideSettings(const passengers::SettingsChoice& choice);

    // The keys of the actions, under "keys/<action's word>", only those
    // the player changed; read as play::KeyMap::readStored reads them.
    play::KeyMap keys() const;
    void keepKeys(const play::KeyMap& keys);
};

} // namespace app
