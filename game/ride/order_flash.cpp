/*
 * Counts timer ticks; odd counts are lit.
 */
#include "ride/order_flash.h"

namespace ride {

OrderFlash::OrderFlash(core::Scheduler& s)
    : timer_(s, 250, [this] {
          if (++ticks_ >= kTicks)
              stop();
      })
{ }

void OrderFlash::start()
{
    // Lit at once: 1, 3, 5, 7 flash, 8 stops.
    ticks_ = 1;
    timer_.stop();
    timer_.start();
}

void OrderFlash::stop()
{
    timer_.stop();
    ticks_ = 0;
}

} // namespace ride
