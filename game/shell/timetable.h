#pragma once

#include <array>
#include <string>

namespace shell {

// One row of the timetable tab: offset (Km), station (Stanice) and
// departure time (Odj). The rows are the timetable's only storage.
struct TimetableRow {
    std::string km;
    std::string stanice;
    std::string odj;
};

constexpr int kRows = 21;

// Rows 1 .. 21; row(n) takes the row number as the timetable shows it.
class Timetable {
public:
    TimetableRow& row(int n) { return rows_.at(static_cast<std::size_t>(n - 1)); }
    const TimetableRow& row(int n) const { return rows_.at(static_cast<std::size_t>(n - 1)); }

private:
    std::array<TimetableRow, kRows> rows_{};
};

} // namespace shell
