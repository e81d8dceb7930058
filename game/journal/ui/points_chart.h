#pragma once

#include <QWidget>
#include <vector>

#include "journal/journal.h"

namespace journal {

// The points of the last rides as bars, oldest on the left: points gained
// up in green, penalty points down in red, on the game's grey. Its axes
// say what they count (points up, the ride's number along), the best of
// the rides shown is marked and named under the plot, and each bar tells
// its ride in a tooltip. Drawn with QPainter in the game's own look.
class PointsChart : public QWidget {
public:
    explicit PointsChart(QWidget* parent);
    // The rides oldest first, each with its number in the journal.
    struct Bar {
        RideRecord ride;
        int number = 0;
    };
    void setRides(std::vector<Bar> rides);
    const std::vector<Bar>& rides() const { return rides_; }
    // The ride whose bar lies under x, if any; -1 for none.
    int barAt(int x) const;
    // What a bar's tooltip says.
    static QString rideText(const Bar& bar);
    // The bar of the best ride (most points less penalty; the newest of
    // equals); -1 for none.
    int best() const;

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;

private:
    QRect plotArea() const;

    std::vector<Bar> rides_;
};

} // namespace journal
