#pragma once

namespace core {

// Calendar days counted from 1 January 1970 (day 0), and moments in whole
// minutes from that day's midnight, local time: what a ticket's validity
// and today's date are compared in.
using Day = long long;
using Minute = long long;

constexpr Minute kMinutesPerDay = 24 * 60;

struct Date {
    int year = 1970;
    int month = 1; // 1 .. 12
    int day = 1; // 1 .. 31
};

// The day of a calendar date, and back (the proleptic Gregorian calendar).
Day dayOf(Date date);
Date dateOf(Day day);

// July and August, when summer tickets hold.
inline bool inSummer(Day day)
{
    const int month = dateOf(day).month;
    return month == 7 || month == 8;
}

// The date the game begins on in script mode and in tests.
inline Day scriptDay() { return dayOf({2026, 6, 1}); }

} // namespace core
