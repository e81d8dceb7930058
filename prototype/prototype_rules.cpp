#include "prototype/prototype_rules.h"

namespace proto {

Rules::Rules(core::Scheduler& scheduler, const core::Clock& wallClock, std::function<void()> quit)
    : clock(scheduler, wallClock),
      quit_(std::move(quit))
{ }

void Rules::end()
{
    if (ended_)
        return; // one end is enough, however many closes follow
    ended_ = true;
    if (quit_)
        quit_();
}

} // namespace proto
