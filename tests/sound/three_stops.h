#pragma once

#include <cstddef>

#include "ride/ride_plan.h"

// A ride of line 4's first three stops; row 3 ends it.
inline ride::Plan threeStops()
{
    ride::Plan plan;
    plan.fromRow = 1;
    plan.toRow = 3;
    const char* names[] = {"", "Děčín hl.n.", "Děčín - Přípeř", "Dolní Žleb zast."};
    for (int r = 1; r <= 3; ++r) {
        plan.stations[static_cast<std::size_t>(r)] = names[r];
        plan.stop[static_cast<std::size_t>(r)] = r;
    }
    return plan;
}
