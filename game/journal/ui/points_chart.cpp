/*
 * Draws the rides it is given as bars side by side, with a scale on the left and the rides'
 * numbers below. The chosen measure decides the heights: points stand above the zero line with
 * penalties hanging beneath it, while takings have nothing below. up and down keep that choice out
 * of most of the painting and out of best, which finds the ride to mark in yellow. Painting and
 * the tips under the mouse each work out the slots from plotArea, so barAt must divide the plot
 * just as paintEvent does.
 */
#include "journal/ui/points_chart.h"

#include "forms/say.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "forms/form_widgets.h"
#include "journal/ui/journal_texts.h"

TEXT_CONTEXT("journal::JournalWindow");

namespace journal {

namespace {
// Room for as many bars as the chart shows at most, so a bar keeps its
// width while the journal fills up.
constexpr int kSlots = 10;

// A scale in steps of 1, 2, 5, 10, ... with at most five lines above zero.
int stepFor(int up)
{
    int step = 1;
    // Tries the steps from the smallest: for 42 the quotients are 42, 21, 8 and 4, so the step is
    // 10, the first with five or less.
    for (int s : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000}) {
        step = s;
        if (up / s <= 5)
            break;
    }
    return step;
}

} // namespace

PointsChart::PointsChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GrafBodu"));
    forms::paintBackground(this, QColor(192, 192, 192));
    setMouseTracking(true);
}

// The rides must come oldest first: best settles ties by position, and paintEvent takes the last
// number as the widest.
void PointsChart::setRides(std::vector<Bar> rides)
{
    rides_ = std::move(rides);
    update();
}

void PointsChart::setMeasure(Measure measure)
{
    measure_ = measure;
    update();
}

int PointsChart::up(const RideRecord& r) const
{
    return measure_ == Measure::Points ? r.totals.points : r.totals.takings;
}
int PointsChart::down(const RideRecord& r) const { return measure_ == Measure::Points ? r.totals.penalty : 0; }

int PointsChart::best() const
{
    // What a ride's bar stands for above the line, its penalty taken off;
    // of equals the latest ride.
    const auto net = [this](int i) {
        const RideRecord& r = rides_[static_cast<std::size_t>(i)].ride;
        return up(r) - down(r);
    };
    int found = -1;
    for (int i = 0; i < static_cast<int>(rides_.size()); ++i) {
        // >= lets a later equal take over: nets of 5, 8 and 8 give index 2. Without rides the
        // result stays −1.
        if (found < 0 || net(i) >= net(found))
            found = i;
    }
    return found;
}

QString PointsChart::rideText(const Bar& bar)
{
    const RideRecord& r = bar.ride;
    // One arg call fills all nine places together, so a percent sign in a station's name can't be
    // taken for a place.
    return SAY("Jízda č. %1, %2\nLinka %3, %4\nBody: %5, trestné body: %6\nProdané jízdenky: %7, tržba: %8 Kč\n"
               "Konec: %9")
        .arg(QString::number(bar.number), texts::departureText(r), QString::number(r.line), texts::sectionText(r),
             QString::number(r.totals.points), QString::number(r.totals.penalty), QString::number(r.totals.sold),
             QString::number(r.totals.takings), texts::endingText(r.ending));
}

// The plot: right of the points' scale and its title, above the rides'
// numbers, the axis title and the best ride's line.
QRect PointsChart::plotArea() const
{
    const QFontMetrics fm(forms::dialogFont());
    // Room for a label of four digits with its minus, a line height for the title turned on its
    // side, and 8 pixels of gaps.
    const int scale = fm.horizontalAdvance(QStringLiteral("−0000")) + fm.height() + 8;
    // The four line heights kept free below are one for the numbers, one for the axis title and
    // two for the best ride's text, which may wrap.
    return QRect(scale, fm.height() / 2, width() - scale - 4, height() - fm.height() / 2 - 4 * fm.height() - 6);
}

int PointsChart::barAt(int x) const
{
    const QRect area = plotArea();
    const int n = static_cast<int>(rides_.size());
    if (n == 0 || x < area.left() || x > area.right())
        return -1;
    // A plot of 300 pixels has slots of 30 for up to ten rides, and of 10 for thirty.
    const double slot = static_cast<double>(area.width()) / std::max(n, kSlots);
    const int i = static_cast<int>((x - area.left()) / slot);
    // With fewer than ten rides the slots on the right stand empty and belong to no ride.
    return i < n ? i : -1;
}

bool PointsChart::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(e);
        // Only x counts, so the tip also comes above a short bar or over the number beneath it.
        const int i = barAt(help->pos().x());
        if (i >= 0)
            QToolTip::showText(help->globalPos(), rideText(rides_[static_cast<std::size_t>(i)]), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

void PointsChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFont font = forms::dialogFont();
    p.setFont(font);
    const QFontMetrics fm(font);
    if (rides_.empty()) {
        p.setPen(Qt::black);
        p.drawText(rect(), Qt::AlignCenter, SAY("Zatím žádné jízdy."));
        return;
    }

    const bool points = measure_ == Measure::Points;
    // Starting at 5 gives a chart without any gains a scale too, and keeps the divisor up + down
    // above zero.
    int up = 5;
    int down = 0;
    for (const Bar& b : rides_) {
        up = std::max(up, this->up(b.ride));
        down = std::max(down, this->down(b.ride));
    }
    const int step = stepFor(up);
    // Both ends are rounded up to whole steps, so the scale lines meet zero and both edges: with a
    // step of 10, 42 becomes 50 and a penalty of 3 becomes 10.
    up = (up + step - 1) / step * step;
    down = down > 0 ? (down + step - 1) / step * step : 0;

    const QRect area = plotArea();
    const double perPoint = static_cast<double>(area.height()) / (up + down);
    // 240 pixels for 50 up and 10 down make 4 pixels a point, with zero 200 below the top.
    const int zero = area.top() + static_cast<int>(up * perPoint);
    auto yOf = [&](int value) { return zero - static_cast<int>(value * perPoint); };
    const int titleWidth = fm.height();

    // The white plot with its scale lines, as the coach plan's paper; the
    // points' scale and its title on the left.
    p.fillRect(area, Qt::white);
    for (int v = -down; v <= up; v += step) {
        p.setPen(QColor(160, 160, 160));
        p.drawLine(area.left(), yOf(v), area.right(), yOf(v));
        p.setPen(Qt::black);
        p.drawText(QRect(titleWidth, yOf(v) - fm.height() / 2, area.left() - titleWidth - 4, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
    // After the turn x runs up the window and y to the right, so a rectangle centred on 0 lies
    // along the plot's height. restore brings the usual axes back for the bars.
    p.save();
    p.translate(0, area.center().y());
    p.rotate(-90);
    p.drawText(QRect(-area.height() / 2, 0, area.height(), titleWidth), Qt::AlignCenter,
               points ? SAY("Body") : SAY("Tržba (Kč)"));
    p.restore();

    const int n = static_cast<int>(rides_.size());
    const double slot = static_cast<double>(area.width()) / std::max(n, kSlots);
    const int bar = std::max(2, static_cast<int>(slot * 0.6));
    const int bestBar = best();
    // The rides' numbers under the plot: each where there is room for it.
    const int every = std::max(
        1, (fm.horizontalAdvance(QString::number(rides_.back().number)) + 6) / std::max(1, static_cast<int>(slot)) + 1);
    for (int i = 0; i < n; ++i) {
        const RideRecord& r = rides_[static_cast<std::size_t>(i)].ride;
        const int x = area.left() + static_cast<int>(slot * i + (slot - bar) / 2);
        // Filled before this ride's own bar, which would otherwise vanish under the yellow.
        if (i == bestBar) {
            // The best ride stands on a yellow column.
            p.fillRect(
                QRect(area.left() + static_cast<int>(slot * i), area.top(), static_cast<int>(slot), area.height()),
                QColor(255, 240, 150));
        }
        if (this->up(r) > 0) {
            const QRect gained(x, yOf(this->up(r)), bar, zero - yOf(this->up(r)));
            p.fillRect(gained, points ? QColor(0, 160, 0) : QColor(0, 80, 200));
            p.setPen(Qt::black);
            // drawRect's right and bottom lines fall one pixel outside the rectangle; taking 1 off
            // keeps the outline on the bar.
            p.drawRect(gained.adjusted(0, 0, -1, -1));
        }
        if (this->down(r) > 0) {
            const QRect lost(x, zero, bar, yOf(-this->down(r)) - zero);
            p.fillRect(lost, QColor(208, 0, 0));
            p.setPen(Qt::black);
            p.drawRect(lost.adjusted(0, 0, -1, -1));
        }
        // Counted back from the newest ride, so that one is always numbered; the best ride gets
        // its number even between the others.
        if ((n - 1 - i) % every == 0 || i == bestBar) {
            p.setPen(Qt::black);
            const int centre = area.left() + static_cast<int>(slot * i + slot / 2);
            p.drawText(QRect(centre - 40, area.bottom() + 2, 80, fm.height()), Qt::AlignHCenter | Qt::AlignTop,
                       QString::number(rides_[static_cast<std::size_t>(i)].number));
        }
    }
    p.setPen(Qt::black);
    p.drawLine(area.left(), zero, area.right(), zero);
    p.drawRect(area.adjusted(0, 0, -1, -1));
    // The axis along: which rides these are; then the best of them.
    p.drawText(QRect(area.left(), area.bottom() + 2 + fm.height(), area.width(), fm.height()), Qt::AlignHCenter,
               SAY("Číslo jízdy"));
    if (bestBar >= 0) {
        const Bar& b = rides_[static_cast<std::size_t>(bestBar)];
        p.drawText(QRect(0, area.bottom() + 4 + 2 * fm.height(), width(), 2 * fm.height()),
                   Qt::AlignHCenter | Qt::TextWordWrap,
                   points ? SAY("Nejlepší jízda (žlutě): č. %1, %2, body %3, trestné %4")
                                .arg(QString::number(b.number), texts::departureDateText(b.ride),
                                     QString::number(b.ride.totals.points), QString::number(b.ride.totals.penalty))
                          : SAY("Nejvyšší tržba (žlutě): č. %1, %2, %3 Kč")
                                .arg(QString::number(b.number), texts::departureDateText(b.ride),
                                     QString::number(b.ride.totals.takings)));
    }
}

} // namespace journal
