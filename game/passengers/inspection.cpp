/*
 * Lets the player judge one ticket at a time. A seat is opened at the desk, and the judgement
 * closes it, counts the inspection, shows a line and then gives a point or a penalty. The line is
 * forgotten when its timer fires, and a new one starts that time again.
 */
#include "passengers/inspection.h"

#include "passengers/ticket_check.h"

namespace passengers {

Inspection::Inspection(core::Scheduler& s, passengers::Seats& seats, score::ScoreBoard& score, Hooks hooks)
    : seats_(seats),
      score_(score),
      hooks_(std::move(hooks)),
      verdictShown_(s, kVerdictShown, [this] { forgetVerdict(); })
{ }

void Inspection::open(int seat)
{
    // The range is tested first, so the seats are not asked about a number outside 1 to kSeats.
    if (seat >= 1 && seat <= passengers::kSeats && seats_.taken(seat) && seats_.holdsOutTicket(seat))
        desk_.open(seat, seats_);
}

void Inspection::judge(bool valid)
{
    const auto seat = openSeat();
    if (!seat)
        return;
    // A copy, taken before the seat is marked as judged, because the hook below still needs the
    // ticket.
    const passengers::Ticket ticket = seats_.ticket(*seat);
    const passengers::Verdict verdict = passengers::judge(hooks_.fault(ticket), valid);
    seats_.judge(*seat);
    desk_.close();
    score_.ticketInspected();
    hooks_.inspected(ticket, verdict.right);
    showLine(verdict.right, verdict.line);
    if (verdict.right)
        score_.award(score::ScoreReason::TicketRight);
    else
        score_.charge(score::ScoreReason::TicketWrong);
}

void Inspection::showLine(bool right, core::PlayerText line)
{
    desk_.tell(right, std::move(line));
    // A fresh line is shown its whole time.
    verdictShown_.stop();
    verdictShown_.start();
}

void Inspection::forgetVerdict()
{
    verdictShown_.stop();
    desk_.forgetResult();
}

} // namespace passengers
