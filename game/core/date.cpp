/*
 * Converts calendar dates to day counts and back through std::chrono, whose sys_days also count
 * from 1 January 1970.
 */
#include "core/date.h"

#include <chrono>

namespace core {

Day dayOf(Date d)
{
    using namespace std::chrono;
    const year_month_day date {year {d.year}, month {static_cast<unsigned>(d.month)},
                               day {static_cast<unsigned>(d.day)}};
    // 2 January 1970 gives 1, 31 December 1969 gives -1.
    return sys_days {date}.time_since_epoch().count();
}

Date dateOf(Day d)
{
    using namespace std::chrono;
    const year_month_day date {sys_days {days {d}}};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

} // namespace core
