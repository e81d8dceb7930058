#include "windows/coach/plan_page.h"

#include "windows/forms/say.h"

#include <QLabel>
#include <QPainter>

#include "assets/art.h"
#include "windows/forms/form_widgets.h"
#include "passengers/seat.h"
#include "play/game.h"

TEXT_CONTEXT("walk::PlanPage");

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
// Where the plan draws each seat's square, in its pixels: the columns from
// the front end, the rows from the top.
const int kPlanColumns[18] = {41, 68, 105, 132, 169, 196, 233, 260, 289, 316, 353, 380, 417, 444, 481, 508, 545, 572};
const int kPlanRows[4] = {6, 20, 56, 70};
constexpr int kMarkSize = 13;
} // namespace

// A mark on a seat of the plan, drawn for the screen's pixels: a ticket, a
// small white card with a blue band, or coins, a round gold piece. The two
// differ in shape, not only in colour. Its "picture" says which, for
// scripts: "ticket" or "coins".
class SeatMark : public QWidget {
public:
    SeatMark(QWidget* parent, const char* name) : QWidget(parent)
    {
        setObjectName(QString::fromUtf8(name));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
    void showWaiting(bool ticket, bool coins)
    {
        const char* picture = coins ? "coins" : ticket ? "ticket" : "";
        if (property("picture").toString() != QLatin1String(picture)) {
            setProperty("picture", QString::fromLatin1(picture));
            update();
        }
        setVisible(ticket || coins);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (property("picture").toString() == QLatin1String("coins")) {
            p.setPen(QPen(QColor(90, 60, 0), 1.2));
            p.setBrush(QColor(230, 180, 30));
            p.drawEllipse(r.adjusted(1, 1, -1, -1));
            p.setPen(QPen(QColor(120, 80, 0), 0.8));
            p.drawEllipse(r.adjusted(3.5, 3.5, -3.5, -3.5));
        } else {
            const QRectF card(r.left(), r.top() + r.height() * 0.2, r.width(), r.height() * 0.6);
            p.setPen(QPen(QColor(0, 40, 120), 1.2));
            p.setBrush(Qt::white);
            p.drawRect(card);
            p.fillRect(QRectF(card.left() + 1, card.top() + 1, card.width() - 2, card.height() * 0.35),
                       QColor(30, 80, 180));
        }
    }
};

PlanPage::PlanPage(QWidget* page, const play::Game& game) : game_(game)
{
    // Back to front: later widgets lie in front of earlier ones.
    place(new Shape(page, "Shape79", Qt::white), 1920, 720, 255, 1095);
    place(new Shape(page, "Shape78", Qt::white), 120, 600, 1815, 1335);
    lampA_ = new Shape(page, "ShapeA", QColor(255, 0, 0), QColor(255, 0, 0));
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
    // What the marks mean, in words as well as in their shapes.
    plan->setToolTip(SAY("Lístek na sedadle: cestující drží jízdenku ke kontrole.\n"
                         "Mince na sedadle: cestující chce koupit jízdenku."));
    for (int n = 1; n <= passengers::kSeats; ++n) {
        const std::string name = "Značka" + std::to_string(n);
        auto* mark = new SeatMark(frame1, name.c_str());
        const int column = (n - 1) / 4;
        const int row = (n - 1) % 4;
        place(mark, 15 * kPlanColumns[column], 15 * kPlanRows[row], 15 * kMarkSize, 15 * kMarkSize);
        marks_[static_cast<std::size_t>(n - 1)] = mark;
    }
    marker_ = make<QLabel>(frame1, "Image1");
    art::show(marker_, QStringLiteral("marker"));
    place(marker_, 0, 420, 480, 480);
    refresh();
}

void PlanPage::refresh()
{
    lampA_->setVisible(game_.ride().lampsLit());
    lampB_->setVisible(game_.ride().lampsLit());
    if (forms::leftTwips(marker_) != game_.walk().markerPlace())
        forms::setLeft(marker_, game_.walk().markerPlace());
    const passengers::Seats& seats = game_.seats();
    const bool riding = game_.screen() == play::Screen::Riding;
    for (int n = 1; n <= passengers::kSeats; ++n) {
        const bool taken = riding && seats.taken(n);
        marks_[static_cast<std::size_t>(n - 1)]->showWaiting(taken && seats.holdsOutTicket(n),
                                                             taken && seats.wantsTicket(n));
    }
}

} // namespace walk
