#pragma once

#include <array>
#include <optional>

#include "career/rank.h"
#include "sim/breach.h"
#include "sim/session.h"

namespace sim {

// The conductor's record against the journal it is read from: after each
// ride that ends, its figures equal what the journal's rows add up to, and
// no rank at any level is lower than it was.
class RecordInvariants {
public:
    std::optional<Breach> check(const Session& session);

private:
    int ridesEnded_ = 0;
    bool programEnded_ = false;
    std::array<career::Rank, 4> ranks_ {};
};

} // namespace sim
