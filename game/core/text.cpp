/*
 * Turns numbers and times of day into display text and parses typed text back. Both parsers accept
 * a text only when nothing is left over after the value, and return nothing rather than a partial
 * result. The functions share no state.
 */
#include "core/text.h"

#include "core/clock.h"

#include <charconv>
#include <cstdio>

namespace core {

std::string toText(long long n) { return std::to_string(n); }

std::optional<long long> toNumber(const std::string& text)
{
    // At most 15 digits after the sign: every such number fits, and a longer
    // text is no number a player means.
    const std::size_t digits = text.size() - (text.starts_with('-') ? 1 : 0);
    // A lone "-" counts as 0 digits and ends here.
    if (digits == 0 || digits > 15)
        return std::nullopt;
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12a" parses as 12 without an error; only stop falling short of end rejects it.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::string twoDigits(long long n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string shortened(const std::string& text, std::size_t maxChars)
{
    // Characters start at every byte that is not a UTF-8 continuation byte.
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        // Tested only where a character starts, so the cut never splits a multi-byte one.
        if (chars == maxChars)
            return text.substr(0, i) + "…";
        ++chars;
    }
    return text;
}

std::string clockText(Millis timeOfDay)
{
    // Whole seconds, rounded down: 32,700,999 gives 32,700, shown as "9:05:00".
    const long long s = (timeOfDay % kDayMs) / 1000;
    return std::to_string(s / 3600) + ":" + twoDigits((s / 60) % 60) + ":" + twoDigits(s % 60);
}

std::optional<Millis> parseClockText(const std::string& text)
{
    int h = 0, m = 0, s = 0;
    char tail = 0;
    // The %c matches only if something follows the seconds, making the count 4, so "9:05:00x"
    // fails.
    if (std::sscanf(text.c_str(), "%2d:%2d:%2d%c", &h, &m, &s, &tail) != 3)
        return std::nullopt;
    // %2d also reads "-1", hence the lower bounds.
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59)
        return std::nullopt;
    return ((h * 60LL + m) * 60 + s) * 1000;
}

} // namespace core
