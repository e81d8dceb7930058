#pragma once

class QWidget;

namespace proto {

// The tab "Jízdní řád": a fixed timetable of twelve stations in two
// columns, every time still at 00:00.
void buildTimetablePage(QWidget* page);

} // namespace proto
