#pragma once

#include <string>
#include <vector>

#include "core/player_text.h"
#include "core/scheduler.h"
#include "listeners/sound_director.h"

namespace sound {

// What the player would hear, written: each sound and announcement the
// sound's director makes heard, with who makes it („Výpravčí: píšťalka“,
// „Hlášení: Příští stanice Doksy.“, „Brzdy“), for a few seconds of real
// time. The line holds the newest few, oldest first; the window shows it
// while the player has captions on.
class Captions {
public:
    // How long a caption stays at least, and a long one more for each of
    // its letters, so it can be read to its end.
    static constexpr core::Millis kShortest = 4000;
    static constexpr core::Millis kPerLetter = 70;
    static constexpr std::size_t kMostAtOnce = 3;

    explicit Captions(core::Scheduler& scheduler);
    Captions(const Captions&) = delete;
    Captions& operator=(const Captions&) = delete;

    // The caption of what is heard, in the rules' words.
    static core::PlayerText captionOf(const SoundDirector::Heard& heard);
    // How long it stays, by its Czech words.
    static core::Millis shownFor(const core::PlayerText& caption);

    // Something is heard now.
    void heard(const SoundDirector::Heard& heard);
    // The ride is over: nothing of it is left to read.
    void clear();
    // While the ride stands (a pause), the captions stay their time left.
    void hold(bool held);

    // The captions to show now, oldest first.
    std::vector<core::PlayerText> line() const;
    // The line's own timer, which takes each caption away in its time.
    const core::Timer& timer() const { return timer_; }

private:
    struct Shown {
        core::PlayerText text;
        core::Millis until; // on the scheduler's real count
    };
    void expire();
    void restart();

    core::Scheduler& scheduler_;
    std::vector<Shown> shown_;
    bool held_ = false;
    core::Millis heldAt_ = 0;
    core::Timer timer_;
};

} // namespace sound
