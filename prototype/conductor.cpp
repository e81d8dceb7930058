#include "prototype/conductor.h"

#include <cstddef>

#include "core/player_text.h"

TEXT_CONTEXT("proto::Conductor");

namespace proto {

namespace {
constexpr int kFront = kMarkerPlaces.front();
constexpr int kRear = kMarkerPlaces.back();
constexpr int kNextToFront = kMarkerPlaces[1];
constexpr int kNextToRear = kMarkerPlaces[kMarkerPlaces.size() - 2];
} // namespace

core::PlayerText Conductor::command4() const
{
    switch (duty_) {
        case Duty::LightLamps: return PLAYER_TEXT("Rozsvítit koncovky");
        case Duty::Ready: return PLAYER_TEXT("Pohotovi k odjezdu");
        case Duty::Consent: return PLAYER_TEXT("Souhlas k odjezdu");
    }
    return {};
}

void Conductor::walkBack()
{
    // Places are compared exactly, front to rear; the first match moves the
    // marker one place towards the front.
    for (std::size_t i = 1; i < kMarkerPlaces.size(); ++i) {
        if (image1Left_ == kMarkerPlaces[i]) {
            moved(kMarkerPlaces[i], kMarkerPlaces[i - 1]);
            return;
        }
    }
}

void Conductor::walkForward()
{
    for (std::size_t i = kMarkerPlaces.size() - 1; i-- > 0;) {
        if (image1Left_ == kMarkerPlaces[i]) {
            moved(kMarkerPlaces[i], kMarkerPlaces[i + 1]);
            return;
        }
    }
}

void Conductor::moved(int from, int to)
{
    image1Left_ = to;
    // Arriving at an end turns the report round; leaving one keeps the
    // button disabled. Before the lamps are lit the walk changes nothing.
    if (from == kNextToFront && to == kFront && duty_ == Duty::Ready)
        duty_ = Duty::Consent;
    else if (from == kRear && to == kNextToRear && duty_ == Duty::Ready)
        command4Enabled_ = false;
    else if (from == kNextToRear && to == kRear && duty_ == Duty::Consent)
        duty_ = Duty::Ready;
    else if (from == kFront && to == kNextToFront && duty_ == Duty::Consent)
        command4Enabled_ = false;
}

void Conductor::dutyButton()
{
    if (duty_ != Duty::LightLamps)
        return;
    lampsShown_ = true;
    duty_ = Duty::Ready;
    command4Enabled_ = false;
}

} // namespace proto
