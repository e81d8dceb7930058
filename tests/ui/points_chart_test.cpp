// The journal's chart reads whatever the figures: its scale's step comes
// from the whole range shown, and no text it draws lies over another or
// over the plot, or is cut at its edge, on screens at 100 % and 200 %, in
// both languages, from a ride without a point to one of 10 000.
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

#include "app/language.h"
#include "windows/forms/form_widgets.h"
#include "windows/journal/points_chart.h"

namespace {

using journal::ChartScale;
using journal::PointsChart;

// Finds a screen by its device pixel ratio, and gives null when none has it. The ratios asked for
// below, 1 and 2, are among the factors main.cpp sets before the application starts.
QScreen* screenAt(qreal ratio)
{
    for (QScreen* s : QGuiApplication::screens())
        if (qFuzzyCompare(s->devicePixelRatio(), ratio))
            return s;
    return nullptr;
}

// Thirty rides, numbered up to 120, of everyday figures; the one before
// the newest is changed as a case says.
struct Journal {
    // Goes into the failure message and into the name of the saved picture, so each journal needs
    // a text of its own that can stand in a file name.
    const char* what;
    // Here and in the next two fields -1 keeps the everyday figure. Zero is a real figure to test,
    // which is why ridesOf asks for >= 0.
    int points = -1;
    int penalty = -1;
    int takings = -1;
    int rides = 30;
    int firstNumber = 91;
};

std::vector<PointsChart::Bar> ridesOf(const Journal& j)
{
    std::vector<PointsChart::Bar> bars;
    for (int i = 0; i < j.rides; ++i) {
        PointsChart::Bar b;
        b.number = j.firstNumber + i;
        b.ride.line = 1 + i % 10;
        b.ride.from = "Liberec";
        b.ride.to = "Děčín hl.n.";
        // The fixed offset of one hour keeps the times the same whatever time zone the machine is
        // in: 8:00 here is 7:00 UTC. Thirty rides, one a day, run past the new year to 12 January.
        b.ride.startedLocal = QDateTime(QDate(2026, 12, 14), QTime(8, 0), Qt::OffsetFromUTC, 3600).addDays(i);
        b.ride.startedUtc = b.ride.startedLocal.toUTC();
        b.ride.departure = (8 * 60 + 2) * 60000LL;
        // The figures come from the index alone, so every run draws the same chart. Points stay
        // within 3 to 11, penalty within 0 to 3 and takings within 0 to 149; ride 28 gets 10, 0
        // and 136.
        b.ride.totals.points = 3 + i * 7 % 9;
        b.ride.totals.penalty = i * 5 % 4;
        b.ride.totals.takings = i * 37 % 150;
        // With thirty rides this is index 28, number 119 by default. A single ride has none before
        // it (the index would be -1), so the second condition picks that ride itself.
        if (i == j.rides - 2 || j.rides == 1) {
            if (j.points >= 0)
                b.ride.totals.points = j.points;
            if (j.penalty >= 0)
                b.ride.totals.penalty = j.penalty;
            if (j.takings >= 0)
                b.ride.totals.takings = j.takings;
        }
        bars.push_back(b);
    }
    return bars;
}

// What is wrong with the chart's texts as laid out now; empty when nothing.
QStringList misplaced(const PointsChart& chart)
{
    // Faults are gathered, not returned at the first, so one failure shows everything wrong with a
    // layout.
    QStringList found;
    const PointsChart::Layout l = chart.layout();
    const QFontMetrics fm(forms::dialogFont());
    std::vector<PointsChart::Label> texts = l.scaleLabels;
    texts.insert(texts.end(), l.rideNumbers.begin(), l.rideNumbers.end());
    texts.push_back(l.title);
    texts.push_back(l.rideAxis);
    // The best ride's text counts only when there is a best ride; otherwise its rectangle would be
    // checked for nothing.
    if (chart.best() >= 0)
        texts.push_back(l.bestRide);
    const auto name = [](const PointsChart::Label& t) {
        return QStringLiteral("\"%1\" at %2,%3 %4×%5")
            .arg(t.text)
            .arg(t.rect.x())
            .arg(t.rect.y())
            .arg(t.rect.width())
            .arg(t.rect.height());
    };
    for (std::size_t a = 0; a < texts.size(); ++a) {
        if (!chart.rect().contains(texts[a].rect))
            found << QStringLiteral("%1 is cut at the chart's edge").arg(name(texts[a]));
        if (texts[a].rect.intersects(l.plot))
            found << QStringLiteral("%1 lies over the plot").arg(name(texts[a]));
        // Only a text without a space is measured. It fails when longer than both sides of its
        // rectangle, so one written upright passes: an advance of 40 fits a 12×60 rectangle but
        // not a 12×30 one.
        if (!texts[a].text.contains(QLatin1Char(' ')) && fm.horizontalAdvance(texts[a].text) > texts[a].rect.width()
            && fm.horizontalAdvance(texts[a].text) > texts[a].rect.height())
            found << QStringLiteral("%1 has no room for its text").arg(name(texts[a]));
        // Starting after a compares each pair once and no text with itself.
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            if (texts[a].rect.intersects(texts[b].rect))
                found << QStringLiteral("%1 lies over %2").arg(name(texts[a]), name(texts[b]));
        }
    }
    if (l.scale.lines() > 8)
        found << QStringLiteral("%1 scale lines").arg(l.scale.lines());
    if (static_cast<int>(l.scaleLabels.size()) != l.scale.lines())
        found << QStringLiteral("a scale line without its label");
    // Both start at zero because the scale always includes the zero line. Takings have nothing
    // below it, so there deepest stays 0.
    long long highest = 0;
    long long deepest = 0;
    for (const PointsChart::Bar& b : chart.rides()) {
        const bool points = chart.measure() == PointsChart::Measure::Points;
        highest = std::max<long long>(highest, points ? b.ride.totals.points : b.ride.totals.takings);
        deepest = std::max<long long>(deepest, points ? b.ride.totals.penalty : 0);
    }
    // The scale's bottom is a positive distance below zero, hence the plain comparison with the
    // penalty and the minus sign in the message.
    if (l.scale.top < highest || l.scale.bottom < deepest)
        found << QStringLiteral("the scale from %1 to %2 leaves a bar out").arg(-l.scale.bottom).arg(l.scale.top);
    const auto named = [&](int ride) {
        return std::any_of(l.rideNumbers.begin(), l.rideNumbers.end(),
                           [&](const PointsChart::Label& t) { return t.ride == ride; });
    };
    // Only the best ride has to be numbered; other rides left without a number are not reported.
    if (!named(chart.best()))
        found << QStringLiteral("the best ride's number is missing");
    return found;
}

} // namespace

// The step: 1, 2 or 5 times a power of ten, the smallest whose lines over
// the whole range, above and below zero, are no more than allowed.
TEST(ChartScale, TheSmallestRoundStepThatCoversTheWholeRange)
{
    // For 7 up and 3 down, step 1 would take 11 lines; step 2 rounds the ends to 8 and 4 and takes
    // 7. At 121 up, step 20 still fits with 8 lines up to 140, but 141 would need a ninth, so the
    // step becomes 50.
    const struct {
        // Wider than int because a rounded end can pass the figure: the largest 32-bit value,
        // 2147483647, gets a top of 2500000000.
        long long highest;
        long long deepest;
        int lines;
        // In the order step, top, bottom, with bottom counted downwards as a positive number.
        ChartScale scale;
    } cases[] = {
        {5, 0, 8, {1, 5, 0}},
        {7, 3, 8, {2, 8, 4}},
        {12, 41, 8, {10, 20, 50}},
        {5, 41, 8, {10, 10, 50}},
        {12, 200, 8, {50, 50, 200}},
        {0, 10000, 8, {2000, 0, 10000}},
        {10000, 0, 8, {2000, 10000, 0}},
        {10000, 10000, 8, {5000, 10000, 10000}},
        {119, 0, 8, {20, 120, 0}},
        {120, 0, 8, {20, 120, 0}},
        {121, 0, 8, {20, 140, 0}},
        {141, 0, 8, {50, 150, 0}},
        {0, 0, 8, {1, 1, 0}},
        {9, 1, 3, {10, 10, 10}},
        {9, 1, 1, {10, 10, 10}}, // three lines at the least: below, zero, above
        {40, 0, 4, {20, 40, 0}},
        {2147483647, 0, 8, {500000000, 2500000000, 0}},
    };
    for (const auto& c : cases) {
        const ChartScale s = journal::chartScale(c.highest, c.deepest, c.lines);
        EXPECT_EQ(s, c.scale) << c.highest << " up, " << c.deepest << " down, " << c.lines << " lines: step " << s.step
                              << " from " << -s.bottom << " to " << s.top;
        // A limit under three cannot be kept when there are figures on both sides of zero, so the
        // case that allows one line may still have three.
        EXPECT_LE(s.lines(), std::max(3, c.lines));
    }
}

// Extreme journals, each measure, a small and a roomy chart, both
// languages, at 100 % and 200 %: every text whole, none over another or
// over the plot, at most eight scale lines, the best ride named.
// KOLVANA_CHART_SHOTS=FOLDER keeps a picture of each chart there.
TEST(PointsChart, ItsTextsKeepClearOfEachOtherWhateverTheFigures)
{
    // Values follow the order of Journal's fields, and those left off keep their defaults. The
    // journal starting at 10091 runs to 10120, which tries five-digit ride numbers along the axis.
    const Journal journals[] = {
        {"everyday"},
        {"penalty 0", -1, 0},
        {"penalty 41", -1, 41},
        {"penalty 200", -1, 200},
        {"penalty 10000", -1, 10000},
        {"points 0", 0},
        {"points 41", 41},
        {"points 200", 200},
        {"points 10000", 10000},
        {"takings 0", -1, -1, 0},
        {"takings 41", -1, -1, 41},
        {"takings 200", -1, -1, 200},
        {"takings 10000", -1, -1, 10000},
        {"points and penalty 10000", 10000, 10000, 10000},
        {"one ride of 10000", 10000, 10000, 10000, 1},
        {"rides numbered past 10000", 200, 41, 10000, 30, 10091},
        {"three rides", 41, 41, 41, 3},
    };
    // Empty when the variable is not set, and then no picture is saved. The folder must exist
    // beforehand, as saving a picture does not create it.
    const QString shots = qEnvironmentVariable("KOLVANA_CHART_SHOTS");
    for (app::Language language : {app::Language::Czech, app::Language::English}) {
        // Installed before any chart of this round is made, so each one is laid out with the texts
        // of its language.
        const app::Translations words(language);
        words.install();
        for (const Journal& j : journals) {
            for (const QSize size : {QSize(200, 133), QSize(420, 240)}) {
                for (const PointsChart::Measure measure :
                     {PointsChart::Measure::Points, PointsChart::Measure::Takings}) {
                    // One chart goes through both ratios, so the second pass also checks the
                    // layout after a move between screens.
                    PointsChart chart(nullptr);
                    chart.setRides(ridesOf(j));
                    chart.setMeasure(measure);
                    chart.resize(size);
                    // Must come before windowHandle() is used: a top-level widget has no window
                    // handle until its native window is made.
                    chart.show();
                    for (qreal ratio : {1.0, 2.0}) {
                        chart.windowHandle()->setScreen(screenAt(ratio));
                        // Lets the chart take in the new screen before its layout is read.
                        QGuiApplication::processEvents();
                        const QString where = QStringLiteral("%1, %2, %3×%4 at %5 %, %6")
                                                  .arg(QString::fromUtf8(j.what),
                                                       measure == PointsChart::Measure::Points ? "points" : "takings")
                                                  .arg(size.width())
                                                  .arg(size.height())
                                                  .arg(qRound(ratio * 100))
                                                  .arg(language == app::Language::Czech ? "Czech" : "English");
                        const QStringList found = misplaced(chart);
                        // An expectation, not an assertion, so a bad chart does not stop the rest:
                        // 17 journals in two languages, sizes, measures and ratios make 272
                        // checks.
                        EXPECT_TRUE(found.isEmpty()) << where.toStdString() << ":\n"
                                                     << found.join(QLatin1Char('\n')).toStdString();
                        if (!shots.isEmpty())
                            chart.grab().save(QDir(shots).filePath(where + QStringLiteral(".png")));
                    }
                }
            }
        }
    }
}
