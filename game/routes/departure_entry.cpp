#include "routes/departure_entry.h"

#include <cstdio>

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
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02lld", m / 60);
    hour_ = buf;
    std::snprintf(buf, sizeof buf, "%02lld", m % 60);
    minute_ = buf;
    edited_ = false;
}

void DepartureEntry::followClock()
{
    if (!edited_)
        offerFresh();
}

void DepartureEntry::setEnd(const std::string& departureText)
{
    const auto colon = departureText.find(':');
    endHour_ = departureText.substr(0, colon);
    endMinute_ = departureText.substr(colon + 1);
}

void DepartureEntry::clearEnd()
{
    endHour_ = "00";
    endMinute_ = "00";
}

} // namespace routes
