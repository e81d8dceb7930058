/*
 * Shows the coach as a wide strip, holding the interior picture and a label for each seat, that
 * slides behind a narrower frame. The constructor builds the widgets once; refresh then copies the
 * game's state into them and into the ticket and sale views. Clicks come in through the event
 * filter and keys through ticketKey.
 */
#include "walk/ui/coach_view.h"

#include "forms/say.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>

#include "assets/art.h"
#include "passengers/seat.h"
#include "forms/form_widgets.h"
#include "play/game.h"
#include "walk/ui/sale_view.h"
#include "walk/ui/ticket_view.h"

TEXT_CONTEXT("walk::CoachView");

namespace walk {

using forms::make;
using forms::place;

// Seats are numbered down each column of four, then on to the next column. Seat 72 is in column
// 18, the second of pair 8: 3630 + 3960 * 8 + 120 + 2410 = 37840.
int CoachView::seatLeft(int n)
{
    const int column = (n + 3) / 4; // 1 .. 18
    const int pair = (column - 1) / 2; // 0 .. 8, a bay of two facing columns
    const int beyondPartition = pair >= 4 ? 120 : 0;
    const int second = (column - 1) % 2 ? 2410 : 0;
    return 3630 + 3960 * pair + beyondPartition + second;
}

int CoachView::seatTop(int n)
{
    // Indexed by the seat's place in its column: seat 6 gives (6 - 1) % 4 = 1, so 1140.
    static const int tops[] = {130, 1140, 2920, 3930};
    return tops[(n - 1) % 4];
}

std::string CoachView::seatPicture(int n, bool holdsOutTicket, bool wantsTicket)
{
    // wantsTicket wins when both flags are set.
    return "C" + std::to_string(passengers::seatClass(n)) + (wantsTicket ? 'k' : holdsOutTicket ? 'b' : 'a');
}

CoachView::CoachView(QWidget* parent, play::Game& game, std::function<void()> changed)
    : game_(game),
      changed_(std::move(changed))
{
    hra_ = forms::captionFrame(parent, "Hra", SAY("Vaše hra"), QColor(192, 192, 192));
    place(hra_, 0, 840, 9240, 5640);

    auto* window = forms::plainFrame(hra_, "Picture1", Qt::white);
    // The frame is far narrower than the strip inside it, and Qt clips children to their parent,
    // so only the part at the current offset is seen.
    place(window, 240, 360, 8775, 5055);
    oddil_ = forms::plainFrame(window, "Oddíl", QColor(192, 192, 192));
    place(oddil_, 0, 0, 46995, 5055);

    auto* interior = make<QLabel>(oddil_, "Image2");
    art::show(interior, QStringLiteral("interior"));
    place(interior, 0, 0, 43035, 5055);

    for (int n = 1; n <= passengers::kSeats; ++n) {
        const std::string name = "Cestující" + std::to_string(n);
        QLabel* seat = make<QLabel>(oddil_, name.c_str());
        art::show(seat, QString::fromStdString(seatPicture(n, false)));
        place(seat, seatLeft(n), seatTop(n), 1560, 990);
        seat->hide();
        // Sends the label's mouse events to eventFilter, which finds the seat number by comparing
        // pointers with seats_.
        seat->installEventFilter(this);
        seats_[static_cast<std::size_t>(n - 1)] = seat;
    }
    // Both views must exist before refresh, which calls them through these pointers.
    ticket_ = std::make_unique<TicketView>(hra_, game_, changed_);
    sale_ = std::make_unique<SaleView>(hra_, game_, changed_);
    refresh();
}

// Defined here, where TicketView and SaleView are complete types, because unique_ptr needs that to
// delete them.
CoachView::~CoachView() = default;

QWidget* CoachView::screen() const { return hra_; }

// The sale view is offered a key only when the ticket view did not use it, so one Esc is not used
// by both.
bool CoachView::ticketKey(int key) { return ticket_->key(key) || sale_->key(key); }

bool CoachView::eventFilter(QObject* watched, QEvent* event)
{
    // Returning false lets the event go on to the label as usual.
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    for (int n = 1; n <= passengers::kSeats; ++n) {
        if (watched == seats_[static_cast<std::size_t>(n - 1)]) {
            game_.inspect(n);
            changed_();
            return true;
        }
    }
    return false;
}

void CoachView::refresh()
{
    hra_->setVisible(game_.screen() == play::Screen::Riding);
    // Only the strip moves; its 73 children go with it.
    if (forms::leftTwips(oddil_) != game_.walk().stripOffset())
        forms::setLeft(oddil_, game_.walk().stripOffset());
    for (int n = 1; n <= passengers::kSeats; ++n) {
        QLabel* seat = seats_[static_cast<std::size_t>(n - 1)];
        // The picture is set before the label is shown, so a seat just taken appears with its
        // current picture.
        art::show(
            seat,
            QString::fromStdString(seatPicture(n, game_.seats().holdsOutTicket(n), game_.seats().wantsTicket(n))));
        seat->setVisible(game_.seats().taken(n));
    }
    ticket_->refresh();
    sale_->refresh();
}

} // namespace walk
