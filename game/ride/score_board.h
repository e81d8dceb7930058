#pragma once

#include <functional>
#include <utility>

namespace ride {

// The points of every ride of one run of the program, the tickets seen and
// the rides completed; never reset, never saved.
class ScoreBoard {
public:
    // Told of every point, gained (true) or charged (false).
    void onScored(std::function<void(bool gained)> fn) { scored_ = std::move(fn); }

    void award()
    {
        ++total_;
        ++gained_;
        if (scored_)
            scored_(true);
    }
    void charge()
    {
        --total_;
        ++penalty_;
        if (scored_)
            scored_(false);
    }
    void ticketInspected() { ++tickets_; }
    void rideCompleted() { ++rides_; }

    int total() const { return total_; }
    int gained() const { return gained_; }
    int penalty() const { return penalty_; }
    int tickets() const { return tickets_; }
    int rides() const { return rides_; }

    // A school grade of the run so far, 1 (best) to 5, from the share of
    // points gained among all points scored; 1 while nothing is scored.
    int grade() const { return gradeOf(gained_, penalty_); }

    // The same grade of any points, such as those of one ride.
    static int gradeOf(int gained, int penalty)
    {
        const int scored = gained + penalty;
        if (scored == 0)
            return 1;
        const int percent = 100 * gained / scored;
        for (const auto& [least, grade] : kGrades) {
            if (percent >= least)
                return grade;
        }
        return 5;
    }

private:
    static constexpr std::pair<int, int> kGrades[] = {{90, 1}, {75, 2}, {50, 3}, {25, 4}};
    std::function<void(bool)> scored_;
    int tickets_ = 0;
    int rides_ = 0;
    int total_ = 0;
    int gained_ = 0;
    int penalty_ = 0;
};

} // namespace ride
