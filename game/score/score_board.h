#pragma once

#include <functional>
#include <utility>

namespace score {

// What a point is gained for, or a penalty point charged for.
enum class ScoreReason {
    LampsLit, // the tail lamps lit
    ReadyReported, // "Pohotovi k odjezdu" after the order
    LampsOut, // the tail lamps put out at the end station
    TicketRight, // a ticket judged right
    LampsLate, // the lamps still dark at the first departure time
    EarlyReport, // "Pohotovi k odjezdu" before the order
    NoReport, // the train left without the report
    TicketWrong, // a ticket judged wrong
    TicketSold, // a ticket sold right
    TicketSoldWrong, // a ticket sold with a wrong destination, fare or surcharge
    PassengerUnserved, // a passenger who wanted a ticket left without one
};

// The points of every ride of one run of the program, the tickets seen and
// the rides completed; never reset, never saved.
class ScoreBoard {
public:
    // Told of every point, gained or charged, and what for.
    void onScored(std::function<void(bool gained, ScoreReason why)> fn) { scored_ = std::move(fn); }

    void award(ScoreReason why)
    {
        ++total_;
        ++gained_;
        if (scored_)
            scored_(true, why);
    }
    void charge(ScoreReason why)
    {
        --total_;
        ++penalty_;
        if (why == ScoreReason::TicketWrong)
            ++judgedWrong_;
        if (scored_)
            scored_(false, why);
    }
    void ticketInspected() { ++tickets_; }
    // A ticket sold on the train for price crowns, right or wrong.
    void ticketSold(int price, bool right)
    {
        ++sold_;
        soldWrong_ += right ? 0 : 1;
        takings_ += price;
    }
    void passengerUnserved() { ++unserved_; }
    // Passengers who still waited for a ticket when a ride was ended early:
    // they never got off, so they cost nothing.
    void passengersStillWaiting(int n) { stillWaiting_ += n; }
    void rideCompleted() { ++rides_; }

    int total() const { return total_; }
    int gained() const { return gained_; }
    int penalty() const { return penalty_; }
    int tickets() const { return tickets_; }
    // Of the tickets inspected, those judged wrong; the rest were judged
    // right.
    int ticketsJudgedWrong() const { return judgedWrong_; }
    int rides() const { return rides_; }
    // The tickets sold on the train, of them those sold wrong, the
    // passengers who left waiting for one, and what the sales took in Kč.
    int ticketsSold() const { return sold_; }
    int ticketsSoldWrong() const { return soldWrong_; }
    int passengersUnserved() const { return unserved_; }
    int passengersStillWaiting() const { return stillWaiting_; }
    int takings() const { return takings_; }

    // A school grade of the run so far, 1 (best) to 5, from the share of
    // points gained among all points scored; none (0) while nothing is
    // scored, as for a ride.
    int grade() const { return rideGradeOf(gained_, penalty_); }

    // The grade of one ride: none (0) when it scored nothing either way,
    // since there is nothing to grade.
    static int rideGradeOf(int gained, int penalty) { return gained + penalty == 0 ? 0 : gradeOf(gained, penalty); }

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
    std::function<void(bool, ScoreReason)> scored_;
    int tickets_ = 0;
    int judgedWrong_ = 0;
    int rides_ = 0;
    int sold_ = 0;
    int soldWrong_ = 0;
    int unserved_ = 0;
    int stillWaiting_ = 0;
    int takings_ = 0;
    int total_ = 0;
    int gained_ = 0;
    int penalty_ = 0;
};

} // namespace score
