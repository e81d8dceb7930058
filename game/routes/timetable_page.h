#pragma once

#include <array>

class QWidget;
class QLabel;

namespace shell {
class Timetable;
}

namespace routes {

// The tab "Jízdní řád": 21 rows of offset, station and departure in three
// blocks of seven.
class TimetablePage {
public:
    TimetablePage(QWidget* page, const shell::Timetable& timetable);
    void refresh();

private:
    const shell::Timetable& timetable_;
    struct RowLabels {
        QLabel* km;
        QLabel* stanice;
        QLabel* odj;
    };
    std::array<RowLabels, 21> rows_{};
};

} // namespace routes
