#include "prototype/plan_page.h"

#include "windows/forms/say.h"

#include <QLabel>
#include <string>

#include "assets/art.h"
#include "prototype/conductor.h"
#include "windows/forms/form_widgets.h"

TEXT_CONTEXT("proto::PlanPage");

namespace proto {

using forms::place;
using forms::Shape;

namespace {

constexpr int kSeatColumns[] = {480,  1080, 1440, 2040, 2400, 3000, 3360, 3960, 4200,
                                4800, 5160, 5760, 6120, 6720, 7080, 7680, 8040, 8640};
// Two rows on each side of the aisle.
constexpr int kSeatRows[] = {0, 240, 840, 1080};

void buildLocomotive(QWidget* page)
{
    // A filled shape without a colour of its own takes the default black.
    place(new Shape(page, "Shape78", Qt::black), 240, 600, 1695, 1335);
    QLabel* name = forms::label(page, "Label22", SAY("Lokomotiva"), Qt::AlignCenter, forms::dialogFont(),
                                page->palette().color(QPalette::Window));
    place(name, 360, 1080, 1455, 255);
    place(new Shape(page, "Shape79", Qt::transparent, Qt::black, false), 1920, 840, 255, 855);
}

// Seats numbered column by column from the front, four to a column; the
// first two stand out in white.
void buildSeats(QWidget* coach)
{
    int number = 6;
    for (int left : kSeatColumns) {
        for (int top : kSeatRows) {
            const std::string name = "Shape" + std::to_string(number);
            const QColor fill = number <= 7 ? QColor(Qt::white) : QColor(Qt::black);
            place(new Shape(coach, name.c_str(), fill), left, top, 255, 255);
            ++number;
        }
    }
}

} // namespace

PlanPage::PlanPage(QWidget* page, const Conductor& conductor) : conductor_(conductor)
{
    buildLocomotive(page);

    // The coach, back to front: outline, seats, walls, the marker in front.
    QFrame* coach = forms::plainFrame(page, "Frame1", Qt::white);
    place(coach, 2160, 600, 9375, 1335);
    place(new Shape(coach, "Vlak", Qt::transparent, Qt::black, false), 0, 0, 9375, 1335);
    buildSeats(coach);
    new forms::Line(coach, "Line5", 480, 0, 480, 1320);
    new forms::Line(coach, "Line6", 4200, 0, 4200, 1320);
    new forms::Line(coach, "Line7", 8880, 0, 8880, 1320);
    marker_ = forms::make<QLabel>(coach, "Image1");
    art::show(marker_, QStringLiteral("marker"));
    place(marker_, conductor_.image1Left(), 420, 480, 480);

    // The lamps stick out past the coach's rear wall, so they lie in front.
    const QColor red(255, 0, 0);
    lampA_ = new Shape(page, "ShapeA", red, red);
    place(lampA_, 11520, 720, 60, 135);
    lampB_ = new Shape(page, "ShapeB", red, red);
    place(lampB_, 11520, 1680, 60, 135);
    refresh();
}

void PlanPage::refresh()
{
    lampA_->setVisible(conductor_.lampsShown());
    lampB_->setVisible(conductor_.lampsShown());
    if (forms::leftTwips(marker_) != conductor_.image1Left())
        forms::setLeft(marker_, conductor_.image1Left());
}

} // namespace proto
