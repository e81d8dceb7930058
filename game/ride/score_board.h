#pragma once

#include <string>

namespace ride {

// The points of every ride of one run of the program; never reset.
class ScoreBoard {
public:
    void award()
    {
        ++total_;
        ++gained_;
    }
    void charge()
    {
        --total_;
        ++penalty_;
    }
    int total() const { return total_; }
    int gained() const { return gained_; }
    int penalty() const { return penalty_; }

private:
    int total_ = 0;
    int gained_ = 0;
    int penalty_ = 0;
};

} // namespace ride
