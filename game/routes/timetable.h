#pragma once

#include <array>
#include <optional>
#include <string>

namespace routes {

// One row of the timetable: the station, its offset (whole minutes after
// the first station of its leg) and its departure time (minutes after
// midnight), each absent where the row holds none.
struct TimetableRow {
    std::optional<int> offset;
    std::string station;
    std::optional<int> departure;
};

constexpr int kRows = 21;

// Rows 1 .. 21; row(n) takes the row number as the timetable shows it.
class Timetable {
public:
    TimetableRow& row(int n) { return rows_.at(static_cast<std::size_t>(n - 1)); }
    const TimetableRow& row(int n) const { return rows_.at(static_cast<std::size_t>(n - 1)); }

private:
    std::array<TimetableRow, kRows> rows_ {};
};

} // namespace routes
