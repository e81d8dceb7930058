#include "core/date_words.h"

#include <array>

#include "core/floor_division.h"
#include "core/text.h"

namespace core {

PlayerText dateWords(Day day)
{
    // Each month a word of its own, so a language may name it; Czech
    // writes its number and a dot.
    static constexpr std::array<const char*, 12> kMonths {
        PLAYER_TEXT_NOOP("core::Month", "1."),  PLAYER_TEXT_NOOP("core::Month", "2."),
        PLAYER_TEXT_NOOP("core::Month", "3."),  PLAYER_TEXT_NOOP("core::Month", "4."),
        PLAYER_TEXT_NOOP("core::Month", "5."),  PLAYER_TEXT_NOOP("core::Month", "6."),
        PLAYER_TEXT_NOOP("core::Month", "7."),  PLAYER_TEXT_NOOP("core::Month", "8."),
        PLAYER_TEXT_NOOP("core::Month", "9."),  PLAYER_TEXT_NOOP("core::Month", "10."),
        PLAYER_TEXT_NOOP("core::Month", "11."), PLAYER_TEXT_NOOP("core::Month", "12."),
    };
    const Date d = dateOf(day);
    // %1 the day, %2 the year, %3 the month's word.
    return PLAYER_TEXT("core::Date", "%1. %3 %2")
        .with({std::to_string(d.day), std::to_string(d.year)})
        .withWords({PlayerText("core::Month", kMonths.at(static_cast<std::size_t>(d.month - 1)))});
}

PlayerText momentWords(Minute moment)
{
    const Day day = floorTo(moment, kMinutesPerDay) / kMinutesPerDay;
    const Minute inDay = floorMod(moment, kMinutesPerDay);
    // %1 the time of day, %2 the date.
    return PLAYER_TEXT("core::Date", "%2 %1")
        .with({std::to_string(inDay / 60) + ":" + twoDigits(inDay % 60)})
        .withWords({dateWords(day)});
}

} // namespace core
