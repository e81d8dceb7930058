#include "core/date_words.h"

#include <array>

#include "core/floor_division.h"
#include "core/text.h"

// The months' words; the sentences that put a date together are core::Date's.
TEXT_CONTEXT("core::Month");

namespace core {

PlayerText dateWords(Day day)
{
    // Each month a word of its own, so a language may name it; Czech
    // writes its number and a dot.
    static constexpr std::array<const char*, 12> kMonths {
        PLAYER_TEXT_NOOP("1."), PLAYER_TEXT_NOOP("2."),  PLAYER_TEXT_NOOP("3."),  PLAYER_TEXT_NOOP("4."),
        PLAYER_TEXT_NOOP("5."), PLAYER_TEXT_NOOP("6."),  PLAYER_TEXT_NOOP("7."),  PLAYER_TEXT_NOOP("8."),
        PLAYER_TEXT_NOOP("9."), PLAYER_TEXT_NOOP("10."), PLAYER_TEXT_NOOP("11."), PLAYER_TEXT_NOOP("12."),
    };
    const Date d = dateOf(day);
    // %1 the day, %2 the year, %3 the month's word.
    return PLAYER_TEXT_IN("core::Date", "%1. %3 %2")
        .with({std::to_string(d.day), std::to_string(d.year)})
        .withWords({PlayerText(kTextContextOfThisFile, kMonths.at(static_cast<std::size_t>(d.month - 1)))});
}

PlayerText momentWords(Minute moment)
{
    const Day day = floorTo(moment, kMinutesPerDay) / kMinutesPerDay;
    const Minute inDay = floorMod(moment, kMinutesPerDay);
    // %1 the time of day, %2 the date.
    return PLAYER_TEXT_IN("core::Date", "%2 %1")
        .with({std::to_string(inDay / 60) + ":" + twoDigits(inDay % 60)})
        .withWords({dateWords(day)});
}

} // namespace core
