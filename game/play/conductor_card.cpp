#include "play/conductor_card.h"

#include "core/player_text.h"

#include "core/date_words.h"
#include "play/fast_time.h"
#include "play/game.h"
#include "play/waiting_passengers.h"
#include "routes/departure_times.h"

TEXT_CONTEXT("play::Card");

namespace play {

DutyFacts dutyFacts(const Game& game, const KeysShown& keys)
{
    const ride::Ride& ride = game.ride();
    DutyFacts facts;
    facts.keys = keys;
    facts.riding = game.screen() == Screen::Riding;
    facts.held = facts.riding && !game.playable();
    facts.paused = game.paused();
    facts.step = ride.dutyStep();
    facts.order = ride.order();
    facts.standsAtStation = ride.standsAtStation();
    facts.dutyPossible = ride.dutyPossible();
    facts.rideCanStart = game.selection().startEnabled();
    if (const auto left = ride.reportTimeLeft())
        facts.secondsToReport = static_cast<int>((*left + 999) / 1000);
    for (int n = 1; n <= passengers::kSeats && !facts.ticketsHeldOut; ++n)
        facts.ticketsHeldOut = game.seats().taken(n) && game.seats().holdsOutTicket(n);
    facts.waitingToBuy = seatsWaitingToBuy(game.seats(), game.walk().wantedPosition());
    const ride::Plan& plan = ride.plan();
    facts.towardsEnd = facts.riding
        && (ride.order() == ride::Order::RideOver || ride.dutyStep() == ride::DutyStep::LampsOut
            || ride.dutyStep() == ride::DutyStep::CloseShift
            || (!ride.standsAtStation() && plan.sameStop(ride.row(), plan.toRow)));
    return facts;
}

std::string seatList(const std::vector<int>& seats)
{
    std::string list;
    for (std::size_t i = 0; i < seats.size() && i < kSeatsNamed; ++i)
        list += (i ? ", " : "") + std::to_string(seats[i]);
    return list;
}

namespace {

// Who waits to buy a ticket, and where (the nearest five; "…" where more
// wait). Until the train runs to the end station the seats come first;
// from then on how many are left, since each who gets off there unserved
// costs a penalty point.
core::PlayerText buyersLine(const DutyFacts& f)
{
    const auto buyers = static_cast<long long>(f.waitingToBuy.size());
    const bool more = f.waitingToBuy.size() > kSeatsNamed;
    const std::string seats = seatList(f.waitingToBuy);
    if (f.towardsEnd) {
        const core::PlayerText where = more ? PLAYER_TEXT("Na místech %1 …").with({seats})
                                            : PLAYER_TEXT_N("Na místech %1.").count(buyers).with({seats});
        return PLAYER_TEXT_N("Ještě %n cestujících čeká na jízdenku.").count(buyers).followedBy(where);
    }
    if (buyers == 1)
        return PLAYER_TEXT("Na místě %1 čeká cestující bez jízdenky.").with({seats});
    if (more)
        return PLAYER_TEXT_N("Na místech %1 … čeká %n cestujících bez jízdenky.").count(buyers).with({seats});
    return PLAYER_TEXT_N("Na místech %1 čeká %n cestujících bez jízdenky.").count(buyers).with({seats});
}

} // namespace

core::PlayerText dutyLine(const DutyFacts& f)
{
    if (!f.riding)
        return {};
    if (f.held)
        return f.paused ? PLAYER_TEXT("Jízda stojí. Pokračujte tlačítkem „Dál“ (%1).").with({f.keys.pause})
                        : PLAYER_TEXT("Jízda stojí, dokud neodpovíte, zda hru zavřít.");
    const bool buyers = !f.waitingToBuy.empty();
    // The order stands and the train will not wait long: how long is said
    // (a number and its unit never part at the end of a line).
    const core::PlayerText hurry = f.order == ride::Order::Depart && f.secondsToReport
        ? PLAYER_TEXT_N("Ohlaste pohotovost do %n s.").count(*f.secondsToReport)
        : core::PlayerText {};
    // The train stands, the button waits only for the conductor at an end.
    if (f.standsAtStation && !f.dutyPossible) {
        const core::PlayerText toAnEnd =
            PLAYER_TEXT("Jděte na kterýkoli konec vozu (%1 nebo %2).").with({f.keys.walkFront, f.keys.walkRear});
        // At the end station those waiting to buy come first: they are
        // charged when the shift is closed.
        if (buyers && f.towardsEnd)
            return buyersLine(f).followedBy(toAnEnd);
        return toAnEnd.followedBy(hurry);
    }
    switch (f.step) {
        case ride::DutyStep::LightLamps: return PLAYER_TEXT("Rozsviťte koncovky.");
        case ride::DutyStep::ReadyToDepart:
            // Until the order to leave, a passenger waiting to buy a ticket
            // is the duty first.
            if (buyers && (!f.standsAtStation || f.order != ride::Order::Depart))
                return buyersLine(f);
            // Between stations the tickets held out are the duty; with none,
            // the next station is.
            if (!f.standsAtStation)
                return f.ticketsHeldOut ? PLAYER_TEXT("Kontrolujte jízdenky.")
                                        : PLAYER_TEXT("Počkejte na příští stanici.");
            if (f.order != ride::Order::Depart)
                return PLAYER_TEXT("Počkejte na rozkaz Odjezd.");
            return hurry.empty() ? PLAYER_TEXT("Hlaste Pohotovi k odjezdu.") : hurry;
        // At the end station the warning comes before the duty that ends
        // the ride.
        case ride::DutyStep::LampsOut:
            return buyers ? buyersLine(f).followedBy(PLAYER_TEXT("Zhasněte koncovky."))
                          : PLAYER_TEXT("Zhasněte koncovky.");
        case ride::DutyStep::CloseShift:
            return buyers ? buyersLine(f).followedBy(PLAYER_TEXT("Uzavřete směnu.")) : PLAYER_TEXT("Uzavřete směnu.");
    }
    return {};
}

core::PlayerText dutyUnavailableReason(const DutyFacts& f)
{
    if (!f.riding)
        return f.rideCanStart ? PLAYER_TEXT("Další jízdu začnete tlačítkem OK.")
                              : PLAYER_TEXT("Nejdříve zvolte trať a odjezd a stiskněte OK.");
    if (f.held)
        return PLAYER_TEXT("Jízda stojí; nejdříve pokračujte (%1).").with({f.keys.pause});
    if (f.dutyPossible)
        return {};
    if (!f.standsAtStation)
        return PLAYER_TEXT("Vlak ještě nestojí ve stanici.");
    return PLAYER_TEXT("Hlásit lze jen z konce vozu.");
}

core::PlayerText walkUnavailableReason(const DutyFacts& f)
{
    if (f.held)
        return PLAYER_TEXT("Jízda stojí; nejdříve pokračujte (%1).").with({f.keys.pause});
    return f.riding ? core::PlayerText() : PLAYER_TEXT("Vozem lze procházet jen během jízdy.");
}

core::PlayerText startUnavailableReason(const DutyFacts& f)
{
    return f.rideCanStart ? core::PlayerText() : PLAYER_TEXT("Nejdříve zvolte trať v rámečku „Kam chcete jet ?“.");
}

ConductorCard conductorCard(const Game& game, const KeysShown& keys)
{
    ConductorCard card;
    const DutyFacts facts = dutyFacts(game, keys);
    card.duty = dutyLine(facts);
    card.date = PLAYER_TEXT("Dnes je %1.").withWords({core::dateWords(game.clock().today())});
    card.ahead = clockAheadLine(game.clock().ahead());
    card.aheadInWords = clockAheadText(game.clock().ahead());
    if (!facts.riding) {
        // After a ride: the invalid tickets nobody judged ("1 neplatná
        // jízdenka ušla", "2 neplatné jízdenky ušly", "5 neplatných jízdenek
        // ušlo": the forms are the translation's).
        if (const int missed = game.seats().invalidLeftUnjudged(); missed > 0)
            card.nextStation = PLAYER_TEXT_N("Minulá jízda: %n neplatných jízdenek ušlo kontrole.").count(missed);
        return card;
    }

    const ride::Ride& ride = game.ride();
    const ride::Plan& plan = ride.plan();
    const routes::Timetable& timetable = game.timetable();
    auto timeOf = [&](int row) {
        const auto time = row > 0 ? timetable.row(row).departure : std::nullopt;
        return time ? routes::departureText(*time) : std::string();
    };
    if (ride.order() == ride::Order::RideOver || (ride.standsAtStation() && ride.nextRow() == 0)) {
        card.nextStation = PLAYER_TEXT("Konečná stanice: %1").with({ride.station()});
    } else if (ride.standsAtStation()) {
        // Standing: where, and when the train leaves (a station in two rows
        // leaves at the later one's time).
        card.nextStation = PLAYER_TEXT("Stanice %1, odjezd %2").with({ride.station(), timeOf(ride.nextRow() - 1)});
    } else if (ride.row() > plan.fromRow) {
        // Running: from where to where, when the timetable has the train
        // there, and how many minutes that is.
        const int row = ride.row();
        card.nextStation =
            PLAYER_TEXT("%1 → %2, příjezd %3")
                .with({plan.stations.at(static_cast<std::size_t>(row - 1)), ride.station(), timeOf(row)});
        if (const auto due = ride.due(row)) {
            const core::Millis left = std::max<core::Millis>(0, *due - game.rideClock().lastTick());
            card.nextStation = card.nextStation.followedBy(PLAYER_TEXT_N("(za %n min)").count((left + 59999) / 60000));
        }
    }
    if (ride.delayMinutes() > 0)
        card.delay = PLAYER_TEXT_N("Zpoždění: +%n min").count(ride.delayMinutes());
    const career::GoalProgress& goal = game.goalProgress();
    card.goal = PLAYER_TEXT("Cíl: %1").withWords({goal.progress()});
    card.goalInFull = PLAYER_TEXT("Cíl jízdy: %1").withWords({goal.goal().text()});
    if (const auto seat = game.inspection().openSeat()) {
        std::vector<core::PlayerText> touching;
        for (const career::BulletinRule& rule : game.rulesInForce()) {
            if (career::ruleTouches(rule, game.seats().ticket(*seat)))
                touching.push_back(career::ruleReminder(rule));
        }
        // A bulletin has two rules at most.
        if (touching.size() == 1)
            card.reminder = PLAYER_TEXT("Oběžník: %1.").withWords(touching);
        else if (touching.size() >= 2)
            card.reminder = PLAYER_TEXT("Oběžník: %1; %2.").withWords({touching[0], touching[1]});
    }
    return card;
}

} // namespace play
