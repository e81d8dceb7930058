#pragma once

#include <QWidget>

#include "listeners/ride_recorder.h"

class QLabel;

namespace journal {

// The short summary after each ride: what the points were for, the tickets,
// the delay at the end, the grade and how the ride compares with the
// player's best on that line. A small window over the main one that takes
// the keys while it is shown (Enter or Esc closes it).
class RideSummaryWindow : public QWidget {
public:
    explicit RideSummaryWindow(QWidget* mainWindow);
    void showRide(const RideSummary& summary);
    // The ride's level, goal and the bulletin's part in it, under its
    // figures; set before showRide.
    void showCareer(const QStringList& lines);

    // The summary's lines as shown, for tests.
    QString text() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* mainWindow_;
    QLabel* heading_;
    QLabel* names_;
    QLabel* values_;
    QLabel* comparison_;
    QLabel* career_;
};

// The lines of a summary: a name and its value, an empty value for a
// heading of its own.
struct SummaryLine {
    QString name;
    QString value;
};
std::vector<SummaryLine> summaryLines(const RideSummary& summary);
// How the ride compares with the best earlier one on its line.
QString comparisonText(const RideSummary& summary);

} // namespace journal
