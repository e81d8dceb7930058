/*
 * Keeps a short list of captions and takes each away when its time is up. Something heard becomes
 * a text with an end time on the scheduler's count, and the timer is started again for the
 * earliest end. A pause stops the timer; when it is over, every end time moves on by its length
 * before the timer runs again.
 */
#include "listeners/captions.h"

#include <algorithm>

TEXT_CONTEXT("sound::Captions");

namespace sound {

Captions::Captions(core::Scheduler& scheduler)
    : scheduler_(scheduler),
      timer_(scheduler, kShortest, [this] { expire(); })
{
    // Each tick comes when the first caption still shown is due to go.
    timer_.setPeriodFn([this] {
        // The oldest caption need not go first: a long announcement can outlast a shorter one
        // heard after it, so the whole list is searched.
        core::Millis first = shown_.empty() ? kShortest : shown_.front().until;
        for (const Shown& s : shown_)
            first = std::min(first, s.until);
        return std::max<core::Millis>(1, first - scheduler_.now());
    });
}

core::PlayerText Captions::captionOf(const SoundDirector::Heard& heard)
{
    if (!heard.effect) {
        return heard.endStation ? PLAYER_TEXT("Hlášení: Konečná stanice %1, prosíme, vystupte.").with({heard.station})
                                : PLAYER_TEXT("Hlášení: Příští stanice %1.").with({heard.station});
    }
    switch (*heard.effect) {
        case Effect::Whistle: return PLAYER_TEXT("Výpravčí: píšťalka");
        case Effect::Doors: return PLAYER_TEXT("Dveře se zavírají");
        case Effect::Brakes: return PLAYER_TEXT("Brzdy");
        case Effect::LampSwitch: return PLAYER_TEXT("Cvaknutí vypínače koncovek");
        case Effect::TicketPunch: return PLAYER_TEXT("Průvodčí: cvaknutí kleští");
        case Effect::Penalty: return PLAYER_TEXT("Trestný bod");
    }
    return {};
}

core::Millis Captions::shownFor(const core::PlayerText& caption)
{
    // The floor of 4000 holds up to 35 letters; 50 letters stay 1500 + 3500 = 5000.
    const auto letters = static_cast<core::Millis>(caption.filled().size());
    return std::max(kShortest, 1500 + kPerLetter * letters);
}

void Captions::heard(const SoundDirector::Heard& heard)
{
    const core::PlayerText text = captionOf(heard);
    if (text.empty())
        return;
    // Held, a caption waits with the others and gets its whole time after.
    const core::Millis from = held_ ? heldAt_ : scheduler_.now();
    // Held at 10000 and heard at 12000, a caption of 4000 ends at 14000; released at 15000, it
    // moves by 5000 to 19000, its full time after the release.
    shown_.push_back({text, from + shownFor(text)});
    if (shown_.size() > kMostAtOnce)
        shown_.erase(shown_.begin());
    if (!held_)
        restart();
}

void Captions::expire()
{
    const core::Millis now = scheduler_.now();
    std::erase_if(shown_, [now](const Shown& s) { return s.until <= now; });
    timer_.stop();
    restart();
}

void Captions::restart()
{
    timer_.stop();
    if (!shown_.empty())
        timer_.start();
}

void Captions::clear()
{
    shown_.clear();
    timer_.stop();
}

void Captions::hold(bool held)
{
    // A second hold would move heldAt_ and lose the pause so far; a second release would add the
    // same pause again.
    if (held == held_)
        return;
    held_ = held;
    if (held) {
        heldAt_ = scheduler_.now();
        timer_.stop();
        return;
    }
    const core::Millis stood = scheduler_.now() - heldAt_;
    for (Shown& s : shown_)
        s.until += stood;
    restart();
}

std::vector<core::PlayerText> Captions::line() const
{
    std::vector<core::PlayerText> texts;
    for (const Shown& s : shown_)
        texts.push_back(s.text);
    return texts;
}

} // namespace sound
