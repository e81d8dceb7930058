#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "play/ticket_offices.h"

class QWidget;
class QLabel;

namespace routes {

class Timetable;

class OfficeMark;

// The tab "Jízdní řád": 21 rows of offset, station and departure in three
// blocks of seven. Beside a departure, a mark (Pokladna1 … Pokladna21, its
// tooltip says why) where the station's ticket office is open when the
// train calls.
class TimetablePage {
public:
    TimetablePage(QWidget* page, const Timetable& timetable, std::function<play::OfficeRows()> offices = {});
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
        OfficeMark* office;
    };
    std::function<play::OfficeRows()> offices_;
    // The stations and departures the marks were set for.
    std::vector<std::string> marksFor_;
    std::array<RowLabels, 21> rows_ {};
    int marked_ = 0;
};

} // namespace routes
