#pragma once

#include <optional>
#include <string>

#include "core/scheduler.h"

// Number and time texts as the game shows them.
namespace core {

// A whole number in its shortest decimal form: "0", "-1", "12".
std::string toText(long long n);

// The value of a decimal text of digits with an optional leading minus
// ("08" and "8" both give 8); nothing for an empty text or any other text.
std::optional<long long> toNumber(const std::string& text);

// A number of 0 .. 99 as two digits: "07", "42".
std::string twoDigits(long long n);

// The text without leading and trailing spaces and tabs.
std::string trimmed(const std::string& text);

// A UTF-8 text of at most maxChars characters: a longer one is cut and ends
// in "…", so a typed name cannot push a message out of its dialog.
std::string shortened(const std::string& text, std::size_t maxChars);

// A time of day as the clock shows it: H:MM:SS, 24-hour, no leading zero on
// the hour ("9:05:00", "14:30:07").
std::string clockText(Millis timeOfDay);

// Parses "H:MM:SS" (hour 0..23, one or two digits); nothing when malformed.
std::optional<Millis> parseClockText(const std::string& text);

} // namespace core
