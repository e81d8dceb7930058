#pragma once

#include <QWidget>
#include <vector>

#include "journal/journal.h"

namespace journal {

// The points of the last rides as bars, oldest on the left: points gained
// up in green, penalty points down in red, on the game's grey. Drawn with
// QPainter in the game's own look.
class PointsChart : public QWidget {
public:
    explicit PointsChart(QWidget* parent);
    void setPoints(std::vector<RidePoints> points);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<RidePoints> points_;
};

} // namespace journal
