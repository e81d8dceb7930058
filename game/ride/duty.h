#pragma once

namespace ride {

// The conductor's duty, one step after another on one button: light the
// tail lamps, report ready to depart at every station, put the lamps out at
// the end station, close the shift.
enum class DutyStep {
    LightLamps,
    ReadyToDepart,
    LampsOut,
    CloseShift
};

// The dispatcher's order: none, depart, or the ride is over.
enum class Order {
    None,
    Depart,
    RideOver
};

} // namespace ride
