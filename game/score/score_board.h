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

// What a score board has counted: the points gained and the penalty
// points, the tickets inspected and of them those judged wrong, the tickets
// sold and of them those sold wrong, what the sales took in Kč, the
// passengers who left waiting for a ticket and those still waiting when a
// ride was ended early. The counts of one ride are the board's totals at its
// end less those at its start.
struct ScoreTotals {
    int gained = 0;
    int penalty = 0;
    int tickets = 0;
    int judgedWrong = 0;
    int sold = 0;
    int soldWrong = 0;
    int takings = 0;
    int unserved = 0;
    int stillWaiting = 0;

    ScoreTotals operator-(const ScoreTotals& earlier) const
    {
        return {gained - earlier.gained,           penalty - earlier.penalty,   tickets - earlier.tickets,
                judgedWrong - earlier.judgedWrong, sold - earlier.sold,         soldWrong - earlier.soldWrong,
                takings - earlier.takings,         unserved - earlier.unserved, stillWaiting - earlier.stillWaiting};
    }
    bool operator==(const ScoreTotals&) const = default;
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
        ++totals_.gained;
        if (scored_)
            scored_(true, why);
    }
    void charge(ScoreReason why)
    {
        --total_;
        ++totals_.penalty;
        if (why == ScoreReason::TicketWrong)
            ++totals_.judgedWrong;
        if (scored_)
            scored_(false, why);
    }
    void ticketInspected() { ++totals_.tickets; }
    // A ticket sold on the train for price crowns, right or wrong.
    void ticketSold(int price, bool right)
    {
        ++totals_.sold;
        totals_.soldWrong += right ? 0 : 1;
        totals_.takings += price;
    }
    void passengerUnserved() { ++totals_.unserved; }
    // Passengers who still waited for a ticket when a ride was ended early:
    // they never got off, so they cost nothing.
    void passengersStillWaiting(int n) { totals_.stillWaiting += n; }
    void rideCompleted() { ++rides_; }

    int total() const { return total_; }
    int gained() const { return totals_.gained; }
    int penalty() const { return totals_.penalty; }
    int tickets() const { return totals_.tickets; }
    // Of the tickets inspected, those judged wrong; the rest were judged
    // right.
    int ticketsJudgedWrong() const { return totals_.judgedWrong; }
    int rides() const { return rides_; }
    // The tickets sold on the train, of them those sold wrong, the
    // passengers who left waiting for one, and what the sales took in Kč.
    int ticketsSold() const { return totals_.sold; }
    int ticketsSoldWrong() const { return totals_.soldWrong; }
    int passengersUnserved() const { return totals_.unserved; }
    int passengersStillWaiting() const { return totals_.stillWaiting; }
    int takings() const { return totals_.takings; }
    // Everything counted so far, at once.
    const ScoreTotals& totals() const { return totals_; }

    // A school grade of the run so far, 1 (best) to 5, from the share of
    // points gained among all points scored; none (0) while nothing is
    // scored, as for a ride.
    int grade() const { return rideGradeOf(totals_.gained, totals_.penalty); }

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
    ScoreTotals totals_;
    int rides_ = 0;
    int total_ = 0;
};

} // namespace score
