#include "routes/departure_entry.h"

#include "core/text.h"

namespace routes {

void DepartureEntry::typeHour(const std::string& text)
{
    hour_ = text;
    edited_ = true;
}

void DepartureEntry::typeMinute(const std::string& text)
{
    minute_ = text;
    edited_ = true;
}

// Two minutes ahead, so a ride started at once boards before it departs and
// is never late.
void DepartureEntry::offerFresh()
{
    const long long m = (clock_.timeOfDay() / 60000 + 2) % 1440;
    hour_ = core::twoDigits(m / 60);
    minute_ = core::twoDigits(m % 60);
    edited_ = false;
}

void DepartureEntry::followClock()
{
    if (!edited_)
        offerFresh();
}

} // namespace routes
