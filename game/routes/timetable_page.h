#pragma once

#include <array>

class QWidget;
class QLabel;

namespace routes {

class Timetable;

// The tab "Jízdní řád": 21 rows of offset, station and departure in three
// blocks of seven.
class TimetablePage {
public:
    TimetablePage(QWidget* page, const Timetable& timetable);
    void refresh();

private:
    const Timetable& timetable_;
    struct RowLabels {
        QLabel* offset;
        QLabel* station;
        QLabel* departure;
    };
    std::array<RowLabels, 21> rows_{};
};

} // namespace routes
