#include "ride/ride.h"

#include <algorithm>

TEXT_CONTEXT("ride::Ride");

namespace ride {

Ride::Ride(core::Scheduler& s, RideClock& clock, score::ScoreBoard& score, Hooks hooks)
    : clock_(clock),
      score_(score),
      hooks_(std::move(hooks)),
      timeout_(s, 15000, [this] { timeoutExpired(); })
{ }

void Ride::start(const Plan& plan, bool dispatcherWaits)
{
    // The order and the lamps stay as the last ride left them.
    running_ = true;
    dispatcherWaits_ = dispatcherWaits;
    plan_ = plan;
    timetabled_ = plan.due;
    fired_ = {};
    findFirstDue();
    row_ = plan.fromRow;
    delayMinutes_ = 0;
    departures_ = 0;
    stands_ = true;
    duty_ = DutyStep::LightLamps;
    dutyPossible_ = true;
}

// A row fires once, in the first tick at or after its time, so a late tick
// loses nothing; only while the train stands at or runs to its stop.
void Ride::clockTick()
{
    if (!running_)
        return;
    const core::Millis now = clock_.now();
    if (now < firstDue_)
        return;
    for (int n = 1; n <= routes::kRows && running_; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const auto& due = plan_.due[i];
        // The cheap tests first: most rows' times have not come.
        if (!due || fired_[i] || now < *due || !plan_.sameStop(n, row_))
            continue;
        fired_[i] = true;
        if (n != plan_.fromRow)
            delayMinutes_ = static_cast<int>((now - *timetabled_[i]) / 60000);
        if (n == plan_.fromRow)
            departureOrder();
        else
            arrival(n);
    }
    findFirstDue();
}

void Ride::findFirstDue()
{
    firstDue_ = std::numeric_limits<core::Millis>::max();
    for (std::size_t i = 1; i <= routes::kRows; ++i) {
        if (plan_.due[i] && !fired_[i])
            firstDue_ = std::min(firstDue_, *plan_.due[i]);
    }
}

// The first station's time: the order to depart and the time-out; lamps
// still dark are lit by force, at a cost.
void Ride::departureOrder()
{
    order_ = Order::Depart;
    startTimeout();
    if (hooks_.ordered)
        hooks_.ordered();
    if (duty_ == DutyStep::LightLamps) {
        hooks_.message(PLAYER_TEXT("Nerozsvítil(a) jste včas koncovky. Trestný bod."), true);
        duty_ = DutyStep::ReadyToDepart;
        score_.charge(score::ScoreReason::LampsLate);
        switchLamps(true);
    }
}

void Ride::switchLamps(bool lit)
{
    lampsLit_ = lit;
    if (hooks_.lampsSwitched)
        hooks_.lampsSwitched(lit);
}

void Ride::arrival(int row)
{
    // Passengers leave first; boarding follows the alighting. Row 21 is the
    // last a line can have, so its passengers keep leaving from there on.
    hooks_.arrived(row == routes::kRows);
    stands_ = true;
    // The conductor can report only from either end of the coach.
    if (hooks_.conductorAtEnd())
        dutyPossible_ = true;
    if (plan_.sameStop(row_, plan_.toRow)) {
        duty_ = DutyStep::LampsOut;
        order_ = Order::RideOver;
        hooks_.reachedEnd();
    }
}

void Ride::pressDuty()
{
    switch (duty_) {
        case DutyStep::CloseShift:
            // The ride is over; its timetable, seats and coach view stay.
            running_ = false;
            order_ = Order::None;
            dutyPossible_ = false;
            break;
        case DutyStep::LampsOut:
            switchLamps(false);
            score_.award(score::ScoreReason::LampsOut);
            duty_ = DutyStep::CloseShift;
            break;
        case DutyStep::ReadyToDepart:
            if (order_ == Order::None) {
                hooks_.message(PLAYER_TEXT("Ještě nebyl dán rozkaz Odjezd. Proto vaše návěst "
                                           "Pohotovi k odjezdu nebyla brána na vědomí. Trestný bod."),
                               false);
                score_.charge(score::ScoreReason::EarlyReport);
            } else if (order_ == Order::Depart) {
                timeout_.stop();
                score_.award(score::ScoreReason::ReadyReported);
                depart();
            }
            break;
        case DutyStep::LightLamps:
            switchLamps(true);
            duty_ = DutyStep::ReadyToDepart;
            score_.award(score::ScoreReason::LampsLit);
            break;
    }
}

// The end of boarding orders the departure at every station after the
// first, and starts the time-out, so the train leaves without a conductor
// who does not report. At the first station the order waits for the
// departure time: no train leaves before its timetable.
void Ride::boardingEnded()
{
    if (!running_ || departures_ == 0 || !stands_ || order_ != Order::None)
        return;
    order_ = Order::Depart;
    if (hooks_.ordered)
        hooks_.ordered();
    startTimeout();
}

// The train leaves without the conductor's report only where the dispatcher
// does not wait for it.
void Ride::startTimeout()
{
    if (!dispatcherWaits_)
        timeout_.start();
}

void Ride::timeoutExpired()
{
    timeout_.stop();
    hooks_.message(PLAYER_TEXT("Nedal(a) jste návěst Pohotovi k odjezdu. Aby nevznikalo "
                               "zbytečné zpoždění, vlakvedoucí na vás nečekal. Trestný bod."),
                   true);
    score_.charge(score::ScoreReason::NoReport);
    depart();
}

// The train leaves: no order, running to the next station, the duty out of
// reach until it stands there.
void Ride::depart()
{
    ++departures_;
    order_ = Order::None;
    stands_ = false;
    dutyPossible_ = false;
    stationStep();
    hooks_.departed();
}

// The row a departure from that row's stop leads to; 0 where it leads
// nowhere. From the last row up, so that a station in two rows steps on from
// the later one.
int Ride::stepFrom(int row) const
{
    if (row == 0)
        return 0;
    int at = row;
    int next = 0;
    for (int k = routes::kRows - 1; k >= 1; --k) {
        if (plan_.sameStop(k, at)) {
            at = k + 1;
            next = k + 1;
        }
    }
    return next;
}

void Ride::stationStep()
{
    const int next = stepFrom(row_);
    if (next != 0)
        row_ = next;
    // A train that leaves after the next station's time has come arrives
    // there a minute later. A station in two rows is one stop: both rows
    // wait the minute, or the other would let the train arrive at once.
    if (!running_ || next == 0)
        return;
    const core::Millis now = clock_.now();
    for (int n = 1; n <= routes::kRows; ++n) {
        const auto i = static_cast<std::size_t>(n);
        auto& due = plan_.due[i];
        if (plan_.sameStop(n, row_) && due && *due <= now && !fired_[i])
            due = now + 60000;
    }
    findFirstDue();
}

std::optional<core::Millis> Ride::nextEventDue() const
{
    if (!running_)
        return std::nullopt;
    std::optional<core::Millis> next;
    for (int n = 1; n <= routes::kRows; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const auto& due = plan_.due[i];
        if (plan_.sameStop(n, row_) && due && !fired_[i] && (!next || *due < *next))
            next = due;
    }
    return next;
}

// Walking takes the duty out of reach until the conductor stands at either
// end of the coach while the train stands at a station.
void Ride::conductorWalks() { dutyPossible_ = false; }

void Ride::conductorAtEnd()
{
    if (stands_)
        dutyPossible_ = true;
}

void Ride::end()
{
    running_ = false;
    plan_ = {};
    timetabled_ = {};
    fired_ = {};
    findFirstDue();
    departures_ = 0;
    row_ = 0;
    delayMinutes_ = 0;
    dispatcherWaits_ = false;
    timeout_.stop(); // a ride that is over earns no more penalties
    lampsLit_ = false;
    order_ = Order::None;
    dutyPossible_ = false;
}

} // namespace ride
