#include "routes/departure_times.h"

#include "core/text.h"

TEXT_CONTEXT("routes::Departure");

namespace routes {

namespace {

// A whole number of one or two digits from lo to hi.
std::optional<int> smallNumber(const std::string& text, int lo, int hi)
{
    if (text.empty() || text.size() > 2 || text[0] == '-')
        return std::nullopt;
    const auto n = core::toNumber(text);
    if (!n || *n < lo || *n > hi)
        return std::nullopt;
    return static_cast<int>(*n);
}

// A station name as a message quotes it (the quotes are the sentence's); a long typed name is shortened so
// the message fits its dialog.
std::string quoted(const std::string& s) { return core::shortened(s, 40); }

using Along = std::array<std::optional<int>, kRows + 1>;

// Minutes along the whole line, leg after leg: a leg after an empty row is
// timed on from the last station before the gap.
Along minutesAlongTheLine(const Timetable& rows)
{
    Along along {};
    int legBase = 0;
    int last = 0;
    bool gap = false;
    for (int n = 1; n <= kRows; ++n) {
        const TimetableRow& row = rows.row(n);
        if (row.station.empty() || !row.offset) {
            gap = true;
            continue;
        }
        if (gap) {
            legBase = last;
            gap = false;
        }
        last = legBase + *row.offset;
        along[static_cast<std::size_t>(n)] = last;
    }
    return along;
}

// The row the ride starts from: a station in two rows (the end of one leg
// and the start of the next) starts its ride from the later row; 0: none.
int fromRowOf(const Timetable& rows, const Along& along, const std::string& from)
{
    for (int n = kRows; n >= 1; --n) {
        if (!from.empty() && rows.row(n).station == from && along[static_cast<std::size_t>(n)])
            return n;
    }
    return 0;
}

// The first row after the from row that holds the to station; 0: none.
int toRowOf(const Timetable& rows, const Along& along, int fromRow, const std::string& to)
{
    for (int n = fromRow + 1; n <= kRows; ++n) {
        if (!to.empty() && rows.row(n).station == to && along[static_cast<std::size_t>(n)])
            return n;
    }
    return 0;
}

} // namespace

std::string departureText(int minuteOfDay)
{
    const int m = ((minuteOfDay % 1440) + 1440) % 1440;
    return std::to_string(m / 60) + ":" + core::twoDigits(m % 60);
}

DepartureResult computeDepartures(const Timetable& rows, const std::string& typedFrom, const std::string& typedTo,
                                  const std::string& typedHour, const std::string& typedMinute)
{
    // Spaces around what was typed mean nothing.
    const std::string from = core::trimmed(typedFrom);
    const std::string to = core::trimmed(typedTo);
    DepartureResult result;
    const auto h = smallNumber(core::trimmed(typedHour), 0, 23);
    if (!h) {
        result.refusal = PLAYER_TEXT("Hodina odjezdu musí být celé číslo od 0 do 23.");
        return result;
    }
    const auto m = smallNumber(core::trimmed(typedMinute), 0, 59);
    if (!m) {
        result.refusal = PLAYER_TEXT("Minuta odjezdu musí být celé číslo od 0 do 59.");
        return result;
    }

    const Along along = minutesAlongTheLine(rows);
    DepartureTimes times;
    times.fromRow = fromRowOf(rows, along, from);
    if (times.fromRow == 0) {
        result.refusal = from.empty() ? PLAYER_TEXT("Zadejte výchozí stanici (Ze stanice).")
                                      : PLAYER_TEXT("Stanice „%1“ na zvolené trati není. Zadejte "
                                                    "výchozí stanici z jízdního řádu.")
                                            .with({quoted(from)});
        return result;
    }
    times.toRow = toRowOf(rows, along, times.fromRow, to);
    if (times.toRow == 0) {
        result.refusal = to.empty() ? PLAYER_TEXT("Zadejte cílovou stanici (Do stanice).")
                                    : PLAYER_TEXT("Stanice „%1“ na trati za stanicí „%2“ neleží. "
                                                  "Zadejte cílovou stanici z jízdního řádu.")
                                          .with({quoted(to), quoted(from)});
        return result;
    }

    times.startMinuteOfDay = *h * 60 + *m;
    const int base = *along[static_cast<std::size_t>(times.fromRow)];
    for (int n = times.fromRow; n <= times.toRow; ++n) {
        if (const auto a = along[static_cast<std::size_t>(n)])
            times.minutesAfterStart[static_cast<std::size_t>(n)] = *a - base;
    }
    result.times = times;
    return result;
}

void writeDepartures(Timetable& rows, const DepartureTimes& times)
{
    for (int n = 1; n <= kRows; ++n) {
        const auto after = times.minutesAfterStart[static_cast<std::size_t>(n)];
        auto& departure = rows.row(n).departure;
        if (after)
            departure = (times.startMinuteOfDay + *after) % 1440;
        else
            departure.reset();
    }
}

} // namespace routes
