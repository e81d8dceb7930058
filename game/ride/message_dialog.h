#pragma once

#include <functional>
#include <string>

#include "core/player_text.h"
#include "core/scheduler.h"

namespace ride {

// The message dialog: one text and OK. While it is shown the main
// window takes no input. A self-closing message closes 10 s after it was
// shown; any other waits for the player.
class MessageDialog {
public:
    // closed is told when a shown message goes, by OK or by itself.
    MessageDialog(core::Scheduler& s, std::function<void()> closed);

    // Shows a message, replacing the one shown.
    void show(const core::PlayerText& text, bool selfCloses);
    // OK, the close box, Enter or Escape.
    void ok();

    bool exists() const { return exists_; }
    bool shown() const { return shown_; }
    const core::PlayerText& text() const { return text_; }
    const core::Timer& timer() const { return timer_; }
    // While the whole game is held, a message that closes itself waits too.
    void hold(bool held) { held ? timer_.hold() : timer_.resume(); }

private:
    void close();

    core::Timer timer_;
    std::function<void()> closed_;
    bool exists_ = false;
    bool shown_ = false;
    core::PlayerText text_;
};

} // namespace ride
