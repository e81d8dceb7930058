#pragma once

#include <array>
#include <string>

#include "core/player_text.h"

namespace proto {

// The eleven places of the conductor's marker on the coach plan, in twips,
// front end first; the same places as the game's marker.
inline constexpr std::array<int, 11> kMarkerPlaces {0, 680, 1630, 2590, 3550, 4390, 5350, 6310, 7270, 8235, 8900};

// The conductor of the mock-up: the marker (Image1), the duty button
// (Command4) and the tail lamps (ShapeA, ShapeB). The marker jumps one
// place per click; the duty button lights the lamps once and then only
// changes its caption at the ends of the coach.
class Conductor {
public:
    int image1Left() const { return image1Left_; }
    // The caption of the duty button, in Czech (context "proto::Conductor").
    core::PlayerText command4() const;
    bool command4Enabled() const { return command4Enabled_; }
    bool lampsShown() const { return lampsShown_; }

    void walkBack(); // Command1 "<<<<"
    void walkForward(); // Command2 ">>>>"
    void dutyButton(); // Command4

private:
    // The caption the duty button shows: light the lamps, then the two reports.
    enum class Duty {
        LightLamps,
        Ready,
        Consent
    };

    void moved(int from, int to);

    int image1Left_ = kMarkerPlaces.back(); // the rear end of the coach
    Duty duty_ = Duty::LightLamps;
    bool command4Enabled_ = true;
    bool lampsShown_ = false;
};

} // namespace proto
