/*
 * Draws the neighbouring coach and our own on one page and keeps the lamps and the marker in step
 * with the game. The constructor builds the widgets once and ends with refresh(), which reads the
 * lamps from the ride and the marker's place from the walk. Positions are in twips.
 */
#include "walk/ui/plan_page.h"

#include <QLabel>

#include "assets/art.h"
#include "forms/form_widgets.h"
#include "play/game.h"

namespace walk {

using forms::make;
using forms::place;
using forms::Shape;

namespace {
struct SeatSquare {
    const char* name;
    int left;
    int top;
};
// The twelve seats of the neighbouring coach.
const SeatSquare kNeighbourSeats[] = {
    {"Shape89", 240, 1680},  {"Shape88", 240, 1440}, {"Shape87", 240, 840}, {"Shape86", 240, 600},
    {"Shape85", 600, 1680},  {"Shape84", 600, 1440}, {"Shape83", 600, 840}, {"Shape82", 600, 600},
    {"Shape81", 1200, 1440}, {"Shape3", 1200, 1680}, {"Shape2", 1200, 840}, {"Shape1", 1200, 600},
};
} // namespace

PlanPage::PlanPage(QWidget* page, const play::Game& game) : game_(game)
{
    // Back to front: later widgets lie in front of earlier ones.
    place(new Shape(page, "Shape79", Qt::white), 1920, 720, 255, 1095);
    place(new Shape(page, "Shape78", Qt::white), 120, 600, 1815, 1335);
    lampA_ = new Shape(page, "ShapeA", QColor(255, 0, 0), QColor(255, 0, 0));
    // The lamps start at 11520, while Frame1, made later, reaches to 2160 + 9375 = 11535, so the
    // frame covers their first 15 twips.
    place(lampA_, 11520, 720, 60, 135);
    lampB_ = new Shape(page, "ShapeB", QColor(255, 0, 0), QColor(255, 0, 0));
    place(lampB_, 11520, 1680, 60, 135);
    new forms::Line(page, "Line1", 1440, 600, 1440, 1920);
    for (const SeatSquare& s : kNeighbourSeats)
        place(new Shape(page, s.name, Qt::white, Qt::black, false), s.left, s.top, 255, 255);
    auto* bar = forms::label(page, "Label1", {}, Qt::AlignLeft, forms::dialogFont(), QColor(192, 192, 192));
    place(bar, 120, 600, 135, 1335);

    auto* frame1 = forms::plainFrame(page, "Frame1", Qt::white);
    place(frame1, 2160, 600, 9375, 1335);
    auto* plan = make<QLabel>(frame1, "Image3");
    art::show(plan, QStringLiteral("plan"));
    place(plan, 0, 0, 9375, 1335);
    // A child of Frame1, so the walk's marker place counts from the frame's left edge, not the
    // page's.
    marker_ = make<QLabel>(frame1, "Image1");
    art::show(marker_, QStringLiteral("marker"));
    place(marker_, 0, 420, 480, 480);
    refresh();
}

void PlanPage::refresh()
{
    lampA_->setVisible(game_.ride().lampsLit());
    lampB_->setVisible(game_.ride().lampsLit());
    // Walk moves the marker in jumps, so the label is left alone while the strip slides between
    // two positions.
    if (forms::leftTwips(marker_) != game_.walk().markerPlace())
        forms::setLeft(marker_, game_.walk().markerPlace());
}

} // namespace walk
