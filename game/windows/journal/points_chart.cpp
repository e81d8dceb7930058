#include "windows/journal/points_chart.h"

#include "windows/forms/say.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "windows/forms/form_widgets.h"
#include "windows/journal/journal_texts.h"

TEXT_CONTEXT("journal::JournalWindow");

namespace journal {

namespace {
// Room for as many bars as the chart shows at most, so a bar keeps its
// width while the journal fills up.
constexpr int kSlots = 10;
// Labelled lines of the scale at most, however tall the chart.
constexpr int kMostLines = 8;

long long roundUp(long long value, long long step) { return (value + step - 1) / step * step; }

} // namespace

ChartScale chartScale(long long highest, long long deepest, int lines)
{
    highest = std::max(0LL, highest);
    deepest = std::max(0LL, deepest);
    lines = std::max(3, lines);
    ChartScale s;
    for (long long power = 1;; power *= 10) {
        for (long long times : {1, 2, 5}) {
            s.step = power * times;
            s.top = roundUp(highest, s.step);
            s.bottom = roundUp(deepest, s.step);
            if (s.top == 0 && s.bottom == 0)
                s.top = s.step; // something to show above the line
            if (s.lines() <= lines)
                return s;
        }
    }
}

PointsChart::PointsChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GrafBodu"));
    forms::paintBackground(this, kChartGround);
    setMouseTracking(true);
}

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
        if (found < 0 || net(i) >= net(found))
            found = i;
    }
    return found;
}

QString PointsChart::rideText(const Bar& bar)
{
    const RideRecord& r = bar.ride;
    return SAY("Jízda č. %1, %2\nLinka %3, %4\nBody: %5, trestné body: %6\nProdané jízdenky: %7, tržba: %8 Kč\n"
               "Konec: %9")
        .arg(QString::number(bar.number), texts::departureText(r), QString::number(r.line), texts::sectionText(r),
             QString::number(r.totals.points), QString::number(r.totals.penalty), QString::number(r.totals.sold),
             QString::number(r.totals.takings), texts::endingText(r.ending));
}

QString PointsChart::bestText(int bar) const
{
    const Bar& b = rides_[static_cast<std::size_t>(bar)];
    return measure_ == Measure::Points
        ? SAY("Nejlepší jízda (▼, žlutě): č. %1, %2, body: %3, trestné body: %4")
              .arg(QString::number(b.number), texts::departureDateText(b.ride), QString::number(b.ride.totals.points),
                   QString::number(b.ride.totals.penalty))
        : SAY("Nejvyšší tržba (▼, žlutě): č. %1, %2, %3 Kč")
              .arg(QString::number(b.number), texts::departureDateText(b.ride), QString::number(b.ride.totals.takings));
}

PointsChart::Layout PointsChart::layout() const
{
    const QFontMetrics fm(forms::dialogFont());
    const int line = fm.height();
    const int gap = std::max(4, fm.averageCharWidth());
    Layout l;
    const int n = static_cast<int>(rides_.size());
    const int bestBar = best();

    // From the bottom up: the best ride's line (wrapped as it needs), the
    // axis's title, the rides' numbers, then the plot, half a line below
    // the top so the top line's label stays whole.
    if (bestBar >= 0) {
        const QString text = bestText(bestBar);
        const QRect room(0, 0, width(), 4 * line);
        QRect r = fm.boundingRect(room, Qt::AlignHCenter | Qt::TextWordWrap, text);
        r.moveBottom(height() - 2);
        l.bestRide = {r, text};
    }
    const int bestTop = bestBar >= 0 ? l.bestRide.rect.top() : height();
    const int plotTop = line / 2 + 1;
    const int plotBottom = bestTop - 2 - 2 * line - 4;

    // The scale from the whole range shown, as many lines as have room
    // for their labels one above another.
    long long highest = 0;
    long long deepest = 0;
    for (const Bar& b : rides_) {
        highest = std::max<long long>(highest, up(b.ride));
        deepest = std::max<long long>(deepest, down(b.ride));
    }
    if (highest + deepest < 5)
        highest = 5 - deepest;
    const int room = std::max(0, plotBottom - plotTop);
    l.scale = chartScale(highest, deepest, std::min(kMostLines, 1 + room / (line + 2)));
    int widest = 0;
    for (long long v = -l.scale.bottom; v <= l.scale.top; v += l.scale.step)
        widest = std::max(widest, fm.horizontalAdvance(QString::number(v)));

    const int titleWidth = line;
    const int left = titleWidth + 4 + widest + 6;
    l.plot = QRect(left, plotTop, std::max(1, width() - left - 4), std::max(1, plotBottom - plotTop + 1));
    const double perUnit = static_cast<double>(l.plot.height() - 1) / static_cast<double>(l.scale.top + l.scale.bottom);
    for (long long v = -l.scale.bottom; v <= l.scale.top; v += l.scale.step) {
        const int y = l.plot.top() + static_cast<int>(std::lround(static_cast<double>(l.scale.top - v) * perUnit));
        const QString text = QString::number(v);
        const int w = fm.horizontalAdvance(text);
        l.scaleLabels.push_back({QRect(left - 6 - w, y - line / 2, w, line), text});
    }

    const QString title = measure_ == Measure::Points ? SAY("Body") : SAY("Tržba (Kč)");
    const int titleLength = fm.horizontalAdvance(title);
    l.title = {QRect(0, l.plot.center().y() - titleLength / 2, titleWidth, titleLength), title};

    // The rides' numbers under their bars: the best ride's and the newest
    // first, then every so many from the newest back, each only where it
    // keeps clear of those placed, and whole inside the chart.
    if (n > 0) {
        const double slot = static_cast<double>(l.plot.width()) / std::max(n, kSlots);
        const int numberWidth = fm.horizontalAdvance(QString::number(rides_.back().number));
        const int every = std::max(1, static_cast<int>(std::ceil((numberWidth + gap) / std::max(1.0, slot))));
        std::vector<int> wanted;
        if (bestBar >= 0)
            wanted.push_back(bestBar);
        for (int i = n - 1; i >= 0; i -= every)
            wanted.push_back(i);
        for (int i : wanted) {
            const QString text = QString::number(rides_[static_cast<std::size_t>(i)].number);
            const int w = fm.horizontalAdvance(text);
            const int centre = l.plot.left() + static_cast<int>(slot * i + slot / 2);
            QRect r(centre - w / 2, l.plot.bottom() + 3, w, line);
            if (r.right() > width() - 1)
                r.moveRight(width() - 1);
            if (r.left() < l.plot.left())
                r.moveLeft(l.plot.left());
            const bool clear = std::none_of(l.rideNumbers.begin(), l.rideNumbers.end(), [&](const Label& other) {
                return other.ride == i || other.rect.adjusted(-gap, 0, gap, 0).intersects(r);
            });
            if (clear)
                l.rideNumbers.push_back({r, text, i});
        }
        std::sort(l.rideNumbers.begin(), l.rideNumbers.end(),
                  [](const Label& a, const Label& b) { return a.ride < b.ride; });
    }
    const QString axis = SAY("Číslo jízdy");
    const int axisWidth = fm.horizontalAdvance(axis);
    l.rideAxis = {QRect(l.plot.center().x() - axisWidth / 2, l.plot.bottom() + 3 + line + 2, axisWidth, line), axis};
    return l;
}

int PointsChart::barAt(int x) const
{
    const QRect area = layout().plot;
    const int n = static_cast<int>(rides_.size());
    if (n == 0 || x < area.left() || x > area.right())
        return -1;
    const double slot = static_cast<double>(area.width()) / std::max(n, kSlots);
    const int i = static_cast<int>((x - area.left()) / slot);
    return i < n ? i : -1;
}

bool PointsChart::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(e);
        const int i = barAt(help->pos().x());
        if (i >= 0) {
            // The best ride's tooltip says so in words, as its mark does.
            QString text = rideText(rides_[static_cast<std::size_t>(i)]);
            if (i == best())
                text +=
                    QLatin1Char('\n') + (measure_ == Measure::Points ? SAY("Nejlepší jízda") : SAY("Nejvyšší tržba"));
            QToolTip::showText(help->globalPos(), text, this);
        } else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

void PointsChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(forms::dialogFont());
    if (rides_.empty()) {
        p.setPen(kChartInk);
        p.drawText(rect(), Qt::AlignCenter, SAY("Zatím žádné jízdy."));
        return;
    }
    const Layout l = layout();
    const QRect& area = l.plot;
    const bool points = measure_ == Measure::Points;
    const double perUnit = static_cast<double>(area.height() - 1) / static_cast<double>(l.scale.top + l.scale.bottom);
    const auto yOf = [&](long long value) {
        return area.top() + static_cast<int>(std::lround(static_cast<double>(l.scale.top - value) * perUnit));
    };
    const int zero = yOf(0);

    // The white plot with its scale lines, as the coach plan's paper; the
    // scale and its title on the left.
    p.fillRect(area, Qt::white);
    const int n = static_cast<int>(rides_.size());
    const double slot = static_cast<double>(area.width()) / std::max(n, kSlots);
    const int bestBar = best();
    if (bestBar >= 0) {
        // The best ride stands on a yellow column.
        p.fillRect(
            QRect(area.left() + static_cast<int>(slot * bestBar), area.top(), static_cast<int>(slot), area.height()),
            QColor(255, 240, 150));
    }
    for (const Label& label : l.scaleLabels) {
        const int y = label.rect.center().y();
        p.setPen(QColor(160, 160, 160));
        p.drawLine(area.left(), y, area.right(), y);
        p.setPen(kChartInk);
        p.drawText(label.rect, Qt::AlignRight | Qt::AlignVCenter, label.text);
    }
    p.save();
    p.translate(l.title.rect.left(), l.title.rect.bottom() + 1);
    p.rotate(-90);
    p.drawText(QRect(0, 0, l.title.rect.height(), l.title.rect.width()), Qt::AlignCenter, l.title.text);
    p.restore();

    const int bar = std::max(2, static_cast<int>(slot * 0.6));
    for (int i = 0; i < n; ++i) {
        const RideRecord& r = rides_[static_cast<std::size_t>(i)].ride;
        const int x = area.left() + static_cast<int>(slot * i + (slot - bar) / 2);
        if (this->up(r) > 0) {
            const QRect gained(x, yOf(this->up(r)), bar, zero - yOf(this->up(r)));
            p.fillRect(gained, points ? QColor(0, 160, 0) : QColor(0, 80, 200));
            p.setPen(Qt::black);
            p.drawRect(gained.adjusted(0, 0, -1, -1));
        }
        if (this->down(r) > 0) {
            // Penalty points hang below the line, red and hatched.
            const QRect lost(x, zero, bar, yOf(-this->down(r)) - zero);
            p.fillRect(lost, QColor(208, 0, 0));
            p.fillRect(lost, QBrush(Qt::white, Qt::BDiagPattern));
            p.setPen(Qt::black);
            p.drawRect(lost.adjusted(0, 0, -1, -1));
        }
    }
    p.setPen(kChartInk);
    p.drawLine(area.left(), zero, area.right(), zero);
    p.drawRect(area.adjusted(0, 0, -1, -1));
    // The axis along: the rides' numbers, which rides these are; then the
    // best of them.
    for (const Label& label : l.rideNumbers)
        p.drawText(label.rect, Qt::AlignCenter, label.text);
    p.drawText(l.rideAxis.rect, Qt::AlignCenter, l.rideAxis.text);
    if (bestBar >= 0) {
        p.drawText(l.bestRide.rect, Qt::AlignHCenter | Qt::TextWordWrap, l.bestRide.text);
        // The best ride's column is marked by a shape too, not only by its
        // yellow: a black triangle at its top points down at its bar.
        const double side = std::min(slot * 0.9, p.fontMetrics().height() * 0.9);
        const double centre = area.left() + slot * bestBar + slot / 2;
        const QPointF tip(centre, area.top() + 2 + side * 0.8);
        const QPolygonF triangle(
            {QPointF(centre - side / 2, area.top() + 2), QPointF(centre + side / 2, area.top() + 2), tip});
        p.setRenderHint(QPainter::Antialiasing);
        // White-edged, so it shows on a bar that reaches the top too.
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(Qt::black);
        p.drawPolygon(triangle);
    }
}

} // namespace journal
