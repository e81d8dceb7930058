#include "ride/message_dialog.h"

namespace ride {

MessageDialog::MessageDialog(core::Scheduler& s, std::function<void()> closed)
    : timer_(s, 10000,
             [this] {
                 timer_.stop();
                 close();
             }),
      closed_(std::move(closed))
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

void MessageDialog::close()
{
    if (!shown_)
        return;
    shown_ = false;
    if (closed_)
        closed_();
}

} // namespace ride
