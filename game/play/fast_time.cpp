#include "play/fast_time.h"

#include <algorithm>

TEXT_CONTEXT("play::FastTime");

namespace play {

core::PlayerText fastTimeRefusal(const FastTimeFacts& f)
{
    if (!f.riding)
        return PLAYER_TEXT("Zrychlit lze jen během jízdy.");
    if (f.rideHeld)
        return PLAYER_TEXT_IN("play::Card", "Jízda stojí; nejdříve pokračujte (%1).").with({f.keys.pause});
    if (f.messageShown)
        return PLAYER_TEXT("Nejdříve zavřete zprávu.");
    if (f.standsAtStation && !f.waitsAtFirstStation)
        return PLAYER_TEXT("Ve stanici čas nezrychlíte; zrychlit lze až za jízdy.");
    if (f.waitsAtFirstStation && !f.lampsLit)
        return PLAYER_TEXT("Nejdříve rozsviťte koncovky.");
    if (!f.untilNextEvent || *f.untilNextEvent <= kFastStopsBefore)
        return f.waitsAtFirstStation ? PLAYER_TEXT("Do odjezdu zbývá minuta nebo méně.")
                                     : PLAYER_TEXT("Do příjezdu zbývá minuta nebo méně.");
    return {};
}

core::PlayerText fastTimeTip(const FastTimeFacts& f, bool fast)
{
    // A press stops the speeding only; the lead gained stays until the ride
    // ends, when the game is back on the computer's clock.
    if (fast)
        return PLAYER_TEXT("Zastavit zrychlení (%1). Hodiny hry zůstanou napřed až do konce jízdy.")
            .with({f.keys.fastTime});
    if (core::PlayerText refusal = fastTimeRefusal(f); !refusal.empty())
        return refusal;
    return (f.waitsAtFirstStation ? PLAYER_TEXT("Zrychlit čas do minuty před odjezdem (%1)")
                                  : PLAYER_TEXT("Zrychlit čas do minuty před příjezdem (%1)"))
        .with({f.keys.fastTime});
}

FastTime::FastTime(core::Scheduler& s, Hooks hooks)
    : scheduler_(s),
      hooks_(std::move(hooks)),
      stop_(
          s, 0, [this] { stop(); }, core::Timer::Wakes::Yes, core::Timer::Runs::OnGameTime)
{
    stop_.setPeriodFn([this] { return stopIn_; });
}

void FastTime::press()
{
    if (on_) {
        stop();
        return;
    }
    const FastTimeFacts facts = hooks_.facts();
    if (!fastTimeRefusal(facts).empty())
        return;
    on_ = true;
    scheduler_.setPace(factor_);
    stopIn_ = *facts.untilNextEvent - kFastStopsBefore;
    stop_.start();
    hooks_.tell(GameEvent::Kind::FastTimeStarted);
}

void FastTime::stop()
{
    // Callers stop without asking whether it is on; this keeps FastTimeStopped from being told
    // without a start.
    if (!on_)
        return;
    on_ = false;
    stop_.stop();
    scheduler_.setPace(1);
    hooks_.tell(GameEvent::Kind::FastTimeStopped);
}

void FastTime::chooseFactor(int factor)
{
    if (!isFastFactor(factor) || factor == factor_)
        return;
    factor_ = factor;
    // The stop timer is left alone: it counts game time, which is the same amount at any pace.
    if (on_)
        scheduler_.setPace(factor);
    hooks_.tell(GameEvent::Kind::FastFactorChosen);
}

void FastTime::check()
{
    if (on_ && !fastTimeRefusal(hooks_.facts()).empty())
        stop();
}

namespace {
// "1 h 5 min 3 s", "12 min 5 s", "40 s": the parts that are there; in
// whole minutes ("1 h 5 min", "12 min") for the card's short line.
std::string durationText(core::Millis ms, bool wholeMinutes = false)
{
    long long s = ms / 1000;
    if (wholeMinutes && s >= 60)
        s -= s % 60;
    std::string text;
    auto part = [&](long long n, const char* unit) {
        if (n == 0)
            return;
        if (!text.empty())
            text += ' ';
        text += std::to_string(n) + "\u00A0" + unit;
    };
    part(s / 3600, "h");
    part(s / 60 % 60, "min");
    part(s % 60, "s");
    return text.empty() ? "0\u00A0s" : text;
}
} // namespace

core::PlayerText clockAheadText(core::Millis ahead)
{
    if (ahead >= 1000)
        return PLAYER_TEXT("Hodiny hry jdou o %1 napřed proti hodinám počítače.").with({durationText(ahead)});
    // A pause leaves the game's clock behind.
    if (ahead <= -1000)
        return PLAYER_TEXT("Hodiny hry jdou o %1 pozadu za hodinami počítače; zrychlení čas dožene.")
            .with({durationText(-ahead)});
    return {};
}

core::PlayerText clockAheadLine(core::Millis ahead)
{
    if (ahead > -1000 && ahead < 1000)
        return {};
    // In units: "+1:13" reads as a time of day. Beside the delay on one
    // line of the card, a lead of a minute or more in whole minutes; the
    // tooltip (clockAheadText) says it to the second.
    const std::string lead = durationText(ahead < 0 ? -ahead : ahead, true);
    return ahead > 0 ? PLAYER_TEXT("Hra +%1").with({lead}) : PLAYER_TEXT("Hra −%1").with({lead});
}

} // namespace play
