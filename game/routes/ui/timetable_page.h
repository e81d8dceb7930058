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
    // Shows the rows; the row of the station the train stands at or runs to
    // is marked (0: none).
    // Its cells carry the property "marked" for script mode.
    void refresh(int markedRow = 0);

private:
    const Timetable& timetable_;
    struct RowLabels {
        QLabel* offset;
        QLabel* station;
        QLabel* departure;
    };
    std::array<RowLabels, 21> rows_ {};
    int marked_ = 0;
};

} // namespace routes
