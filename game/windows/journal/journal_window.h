#pragma once

#include <QWidget>

#include "journal/journal.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QTableWidget;

namespace journal {

class PointsChart;

// "Deník jízd": the rides kept in the journal, newest first, a page at a
// time; the stations of the ride selected; the totals, the best ride of
// each line and a chart of the points of the last rides.
class JournalWindow : public QWidget {
public:
    static constexpr int kPageSize = 100;
    static constexpr int kChartRides = 30;

    JournalWindow(Journal& journal, QWidget* mainWindow);

    // Reads the journal again, from its newest rides.
    void reload();
    // Read again and shown over the main window, inside the screen, with
    // the keys (Esc closes it).
    void showOver();

    QTableWidget* rides() const { return rides_; }
    QTableWidget* stations() const { return stations_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void buildRides(QGridLayout& grid);
    void buildTotals(QGridLayout& grid);
    void showPage(int first);
    void showStations(int row);
    void showTotals(const JournalTotals& totals);

    Journal& journal_;
    QWidget* mainWindow_;
    int first_ = 0;
    int total_ = 0;
    std::vector<RideRecord> page_;
    std::vector<GradeAtTerms> grades_; // the average grade at each level and hurry
    QTableWidget* rides_ = nullptr;
    QPushButton* newer_ = nullptr;
    QPushButton* older_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QLabel* stationsCaption_ = nullptr;
    QTableWidget* stations_ = nullptr;
    QLabel* totals_ = nullptr;
    QTableWidget* best_ = nullptr;
    PointsChart* chart_ = nullptr;
    QLabel* problem_ = nullptr;
};

} // namespace journal
