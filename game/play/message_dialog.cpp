#include "play/message_dialog.h"

namespace play {

MessageDialog::MessageDialog(core::Scheduler& s)
    : timer_(s, 10000, [this] {
          close();
          timer_.stop();
      })
{ }

void MessageDialog::show(const core::PlayerText& text, bool selfCloses)
{
    exists_ = true;
    text_ = text;
    shown_ = true;
    // The automatic close counts from this message, and never closes a
    // message that waits for the player.
    timer_.stop();
    if (selfCloses)
        timer_.start();
}

void MessageDialog::ok() { close(); }

void MessageDialog::close() { shown_ = false; }

} // namespace play
