#pragma once

#include <QWidget>
#include <vector>

namespace career {

// The last rides' points net of penalty at one level, as bars from a zero
// line, oldest on the left: above it in green, below in red and hatched,
// so the sign reads without the colours too.
class NetPointsChart : public QWidget {
public:
    explicit NetPointsChart(QWidget* parent);
    void setNets(std::vector<int> nets);
    const std::vector<int>& nets() const { return nets_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<int> nets_;
};

} // namespace career
