#include "prototype/prototype_rules.h"

namespace proto {

Rules::Rules(core::Scheduler& scheduler, const core::Clock& wallClock, std::function<void()> quit)
    : clock(scheduler, wallClock), quit_(std::move(quit))
{
}

void Rules::end()
{
    if (ended_)
        return; // the end button closes the window, whose close ends too
    ended_ = true;
    if (quit_)
        quit_();
}

} // namespace proto
