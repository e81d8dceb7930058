/*
 * Keeps a list of net points and paints it as bars on a scale that includes zero. Setting the list
 * only stores it, describes it for screen readers and asks for a repaint; all geometry is worked
 * out anew in each paint, so resizing needs no further care.
 */
#include "windows/career/net_points_chart.h"

#include "windows/forms/say.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "windows/forms/form_widgets.h"
#include "windows/journal/points_chart.h"

TEXT_CONTEXT("career::NetPointsChart");

namespace career {

namespace {

// The fewest slots the width is divided into, so a handful of rides gives narrow bars at the left
// instead of a few broad ones.
constexpr int kSlots = 30;

} // namespace

NetPointsChart::NetPointsChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GrafUrovne"));
    setAccessibleName(SAY("Čisté body posledních jízd"));
}

void NetPointsChart::setNets(std::vector<int> nets)
{
    nets_ = std::move(nets);
    QStringList figures;
    for (int n : nets_)
        figures << QString::number(n);
    setAccessibleDescription(figures.join(QStringLiteral(", ")));
    update();
}

void NetPointsChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(forms::dialogFont());
    if (nets_.empty()) {
        p.setPen(Qt::black);
        p.drawText(rect(), Qt::AlignCenter, SAY("Na této úrovni zatím žádné jízdy."));
        return;
    }
    // Both ends are clamped to 0 to keep the zero line in range: nets of 40 and -15 give 40 and
    // 15, while nets all above zero give a depth of 0.
    const int highest = std::max(0, *std::max_element(nets_.begin(), nets_.end()));
    const int deepest = std::max(0, -*std::min_element(nets_.begin(), nets_.end()));
    const journal::ChartScale scale = journal::chartScale(highest, deepest, 6);
    const QFontMetrics fm(p.font());
    const int labelWidth = fm.horizontalAdvance(QString::number(-scale.bottom)) + forms::px(120);
    const int labelWidthTop = fm.horizontalAdvance(QString::number(scale.top)) + forms::px(120);
    // Half a text line is left above and below for the labels centred on the outermost grid lines.
    const QRect area =
        rect().adjusted(std::max(labelWidth, labelWidthTop), fm.height() / 2, -forms::px(60), -fm.height() / 2 - 1);
    // Height less one, so that both extremes land on pixel rows inside the area: 121 pixels for 40
    // down to -20 make 2 pixels a unit, with zero 80 below the top.
    const double perUnit = static_cast<double>(area.height() - 1) / static_cast<double>(scale.top + scale.bottom);
    const auto yOf = [&](long long value) {
        return area.top() + static_cast<int>(std::lround(static_cast<double>(scale.top - value) * perUnit));
    };
    p.fillRect(area, Qt::white);
    for (long long v = -scale.bottom; v <= scale.top; v += scale.step) {
        const int y = yOf(v);
        p.setPen(v == 0 ? QColor(Qt::black) : QColor(160, 160, 160));
        p.drawLine(area.left(), y, area.right(), y);
        p.setPen(Qt::black);
        p.drawText(QRect(0, y - fm.height() / 2, area.left() - forms::px(60), fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
    // An area 600 pixels wide with five rides has slots of 20, bars of 12 and 4 free on either
    // side.
    const double slot = static_cast<double>(area.width()) / std::max(static_cast<int>(nets_.size()), kSlots);
    const int bar = std::max(2, static_cast<int>(slot * 0.6));
    const int zero = yOf(0);
    for (std::size_t i = 0; i < nets_.size(); ++i) {
        const int x = area.left() + static_cast<int>(slot * static_cast<double>(i) + (slot - bar) / 2);
        const int net = nets_[i];
        // No bar, but the ride's slot stays empty in its place.
        if (net == 0)
            continue;
        const QRect r = net > 0 ? QRect(x, yOf(net), bar, zero - yOf(net)) : QRect(x, zero, bar, yOf(net) - zero);
        p.fillRect(r, net > 0 ? QColor(0, 160, 0) : QColor(208, 0, 0));
        if (net < 0)
            p.fillRect(r, QBrush(Qt::white, Qt::BDiagPattern));
        p.setPen(Qt::black);
        // A one-pixel pen draws the outline one pixel beyond the rectangle's width and height,
        // hence the -1.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    p.setPen(Qt::black);
    p.drawRect(area.adjusted(0, 0, -1, -1));
}

} // namespace career
