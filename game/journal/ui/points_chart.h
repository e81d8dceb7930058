#pragma once

#include <QWidget>
#include <vector>

#include "journal/journal.h"

namespace journal {

// The last rides as bars, oldest on the left, on the game's grey: their
// points (gained up in green, penalty points down in red) or their takings
// from tickets sold (up in blue). Its axes say what they count (points or
// Kč up, the ride's number along), the best of the rides shown by that
// measure is marked and named under the plot, and each bar tells its ride
// in a tooltip. Drawn with QPainter in the game's own look.
class PointsChart : public QWidget {
public:
    explicit PointsChart(QWidget* parent);
    // The rides oldest first, each with its number in the journal.
    struct Bar {
        RideRecord ride;
        int number = 0;
    };
    void setRides(std::vector<Bar> rides);
    enum class Measure {
        Points,
        Takings
    };
    void setMeasure(Measure measure);
    Measure measure() const { return measure_; }
    const std::vector<Bar>& rides() const { return rides_; }
    // The ride whose bar lies under x, if any; -1 for none.
    int barAt(int x) const;
    // What a bar's tooltip says.
    static QString rideText(const Bar& bar);
    // The bar of the best ride (most points less penalty, or the most
    // takings; the newest of equals); -1 for none.
    int best() const;

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;

private:
    QRect plotArea() const;

    // What a ride's bar stands for: up and down from the zero line.
    int up(const RideRecord& r) const;
    int down(const RideRecord& r) const;

    std::vector<Bar> rides_;
    Measure measure_ = Measure::Points;
};

} // namespace journal
