#pragma once

#include <vector>

#include "career/bulletin.h"

namespace career {

// The judgements of a ride that a rule of the day's bulletin decided: for
// each rule in force, how many tickets it made invalid were judged and how
// many of them right.
struct RuleDecisions {
    BulletinRule rule;
    int judged = 0;
    int right = 0;
};

class RuleTally {
public:
    RuleTally() = default;
    explicit RuleTally(const std::vector<BulletinRule>& inForce)
    {
        for (const BulletinRule& rule : inForce)
            decisions_.push_back({rule, 0, 0});
    }
    // A ticket was judged whose verdict the rule of that family decided.
    void judged(RuleFamily family, bool right)
    {
        for (RuleDecisions& d : decisions_) {
            if (d.rule.family == family) {
                ++d.judged;
                d.right += right ? 1 : 0;
                return;
            }
        }
    }
    const std::vector<RuleDecisions>& decisions() const { return decisions_; }

private:
    std::vector<RuleDecisions> decisions_;
};

} // namespace career
