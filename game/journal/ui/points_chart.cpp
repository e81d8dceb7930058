#include "journal/ui/points_chart.h"

#include "forms/say.h"

#include <QPainter>
#include <algorithm>

#include "forms/form_widgets.h"

namespace journal {

using forms::say;

PointsChart::PointsChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GrafBodu"));
    forms::paintBackground(this, QColor(192, 192, 192));
}

void PointsChart::setPoints(std::vector<RidePoints> points)
{
    points_ = std::move(points);
    update();
}

void PointsChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QFont font = forms::dialogFont();
    p.setFont(font);
    const QFontMetrics fm(font);
    if (points_.empty()) {
        p.setPen(Qt::black);
        p.drawText(rect(), Qt::AlignCenter, say("journal::JournalWindow", "Zatím žádné jízdy."));
        return;
    }

    int up = 5;
    int down = 0;
    for (const RidePoints& r : points_) {
        up = std::max(up, r.points);
        down = std::max(down, r.penalty);
    }
    // A scale in steps of 1, 2, 5, 10, ... with at most five lines above zero.
    int step = 1;
    for (int s : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}) {
        step = s;
        if (up / s <= 5)
            break;
    }
    up = (up + step - 1) / step * step;
    down = down > 0 ? (down + step - 1) / step * step : 0;

    const int labelWidth = fm.horizontalAdvance(QString::number(up)) + 6;
    const QRect area(labelWidth, fm.height() / 2, width() - labelWidth - 4, height() - fm.height());
    const double perPoint = static_cast<double>(area.height()) / (up + down);
    const int zero = area.top() + static_cast<int>(up * perPoint);
    auto yOf = [&](int value) { return zero - static_cast<int>(value * perPoint); };

    // The white plot with its scale lines, as the coach plan's paper.
    p.fillRect(area, Qt::white);
    p.setPen(QColor(160, 160, 160));
    for (int v = -down; v <= up; v += step) {
        p.drawLine(area.left(), yOf(v), area.right(), yOf(v));
        p.setPen(Qt::black);
        p.drawText(QRect(0, yOf(v) - fm.height() / 2, labelWidth - 4, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(v));
        p.setPen(QColor(160, 160, 160));
    }

    const int n = static_cast<int>(points_.size());
    const double slot = static_cast<double>(area.width()) / std::max(n, 10);
    const int bar = std::max(2, static_cast<int>(slot * 0.6));
    for (int i = 0; i < n; ++i) {
        const RidePoints& r = points_[static_cast<std::size_t>(i)];
        const int x = area.left() + static_cast<int>(slot * i + (slot - bar) / 2);
        if (r.points > 0) {
            const QRect gained(x, yOf(r.points), bar, zero - yOf(r.points));
            p.fillRect(gained, QColor(0, 160, 0));
            p.setPen(Qt::black);
            p.drawRect(gained.adjusted(0, 0, -1, -1));
        }
        if (r.penalty > 0) {
            const QRect lost(x, zero, bar, yOf(-r.penalty) - zero);
            p.fillRect(lost, QColor(208, 0, 0));
            p.setPen(Qt::black);
            p.drawRect(lost.adjusted(0, 0, -1, -1));
        }
    }
    p.setPen(Qt::black);
    p.drawLine(area.left(), zero, area.right(), zero);
    p.drawRect(area.adjusted(0, 0, -1, -1));
}

} // namespace journal
