#pragma once

#include <QWidget>
#include <array>

#include "career/level.h"
#include "career/record.h"
#include "journal/journal.h"

class QGridLayout;
class QLabel;
class QRadioButton;
class QTableWidget;

namespace career {

class NetPointsChart;

// "Kariéra": the conductor's record as the journal's rides add it up: rides
// and hours on duty, lines ridden, goals met, the rank at each level, how
// often each flaw and each kind of ticket was judged right, the last rides'
// net points at a level and the milestones with their dates. Read afresh
// from the journal each time it is shown, as the journal window reads it.
class CareerWindow : public QWidget {
public:
    CareerWindow(journal::Journal& journal, QWidget* mainWindow);

    // Reads the journal again; the chart shows the level given.
    void reload(Level chartLevel);
    // Read again and shown over the main window, with the keys (Esc closes it).
    void showOver(Level chartLevel);

    const Record& record() const { return record_; }
    QTableWidget* ranks() const { return ranks_; }
    QTableWidget* flaws() const { return flaws_; }
    QTableWidget* kinds() const { return kinds_; }
    QTableWidget* milestones() const { return milestones_; }
    NetPointsChart* chart() const { return chart_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void build(QGridLayout& grid);
    void showRecord();
    void showChart(Level level);

    journal::Journal& journal_;
    QWidget* mainWindow_;
    Record record_;
    QLabel* summary_ = nullptr;
    QLabel* problem_ = nullptr;
    QTableWidget* ranks_ = nullptr;
    QTableWidget* flaws_ = nullptr;
    QTableWidget* kinds_ = nullptr;
    QTableWidget* milestones_ = nullptr;
    NetPointsChart* chart_ = nullptr;
    std::array<QRadioButton*, 4> chartLevels_ {};
};

} // namespace career
