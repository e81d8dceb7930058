#pragma once

#include <QColor>
#include <QWidget>
#include <limits>
#include <vector>

#include "journal/journal.h"

namespace journal {

// The lines of a chart's scale: every step from -bottom up to top, zero
// among them.
struct ChartScale {
    long long step = 1;
    long long top = 0; // a whole number of steps, at least the highest figure
    long long bottom = 0; // likewise below zero, at least the deepest
    // How many lines; as many as an int holds where the step is far too
    // fine for the range.
    int lines() const
    {
        const long long n = (top + bottom) / step + 1;
        return n > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(n);
    }
    bool operator==(const ChartScale&) const = default;
};

// The scale for figures from -deepest up to highest (both 0 or more): the
// smallest step of 1, 2 or 5 times a power of ten that needs no more than
// lines lines (3 at the least) over the whole range.
ChartScale chartScale(long long highest, long long deepest, int lines);

// The colours of the chart's texts (scale, numbers, titles, the best ride's
// line) and of the grey they are drawn on.
inline const QColor kChartInk {Qt::black};
inline const QColor kChartGround {192, 192, 192};

// The last rides as bars, oldest on the left, on the game's grey: their
// points (gained up in green, penalty points down in red and hatched) or
// their takings from tickets sold (up in blue). Its axes say what they
// count (points or Kč up, the ride's number along), the best of the rides
// shown by that measure is marked (a yellow column, a black triangle at its
// top) and named under the plot, and each bar tells its ride in a tooltip. Drawn with QPainter in the game's own look.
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

    // A text the chart draws, where it lies whole; a ride's number names
    // its ride (an index into rides()).
    struct Label {
        QRect rect;
        QString text;
        int ride = -1;
    };
    // Where everything goes at the chart's size: the plot and its scale,
    // and every text around it, none over another.
    struct Layout {
        QRect plot;
        ChartScale scale;
        std::vector<Label> scaleLabels; // the lowest line's first
        std::vector<Label> rideNumbers; // left to right
        Label title; // "Body" or "Tržba (Kč)" up the left edge, its rect as it lies turned
        Label rideAxis; // "Číslo jízdy"
        Label bestRide; // the line under the axis
    };
    Layout layout() const;

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;

private:
    // What a ride's bar stands for: up and down from the zero line.
    int up(const RideRecord& r) const;
    int down(const RideRecord& r) const;
    QString bestText(int bar) const;

    std::vector<Bar> rides_;
    Measure measure_ = Measure::Points;
};

} // namespace journal
