#include "core/date.h"

#include "core/text.h"

namespace core {

// Days from civil dates and back, counting in eras of 400 years, which
// repeat exactly in the Gregorian calendar.
Day dayOf(Date d)
{
    const long long y = d.year - (d.month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    const long long dayOfYear = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

Date dateOf(Day day)
{
    const long long z = day + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long dayOfEra = z - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    const int dayOfMonth = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, dayOfMonth};
}

std::string dateText(Day day)
{
    const Date d = dateOf(day);
    return std::to_string(d.day) + ". " + std::to_string(d.month) + ". " + std::to_string(d.year);
}

std::string momentText(Minute moment)
{
    const Day day = moment >= 0 ? moment / kMinutesPerDay : (moment - kMinutesPerDay + 1) / kMinutesPerDay;
    const Minute inDay = moment - day * kMinutesPerDay;
    return dateText(day) + " " + std::to_string(inDay / 60) + ":" + twoDigits(inDay % 60);
}

} // namespace core
