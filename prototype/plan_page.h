#pragma once

class QLabel;
class QWidget;

namespace proto {

class Conductor;

// The tab "Plán vozu": the locomotive, the coach drawn from shapes with the
// conductor's marker, and the tail lamps at the coach's rear end.
class PlanPage {
public:
    PlanPage(QWidget* page, const Conductor& conductor);
    void refresh();

private:
    const Conductor& conductor_;
    QLabel* marker_;
    QWidget* lampA_;
    QWidget* lampB_;
};

} // namespace proto
