#include "windows/coach/coach_view.h"

#include "windows/forms/say.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "assets/art.h"
#include "passengers/seat.h"
#include "windows/forms/form_widgets.h"
#include "play/game.h"
#include "windows/sale/sale_view.h"
#include "windows/coach/spoken_seats.h"
#include "walk/seat_reach.h"
#include "windows/ticket/ticket_view.h"
#include "windows/coach/caption_line.h"

TEXT_CONTEXT("walk::CoachView");

namespace walk {

using forms::make;
using forms::place;

namespace {
// A seat number's plate, in twips.
constexpr int kNumberWidth = 255;
constexpr int kNumberHeight = 180;

// A seat's number on its plate, part of the coach like its pictures: the
// coach window clips it as it clips them. Drawn for the screen's pixels,
// so it stays sharp at any scale. Its "seat" property names the seat.
class SeatNumber : public QWidget {
public:
    SeatNumber(QWidget* strip, int seat) : QWidget(strip), number_(QString::number(seat))
    {
        setObjectName(QStringLiteral("ČísloSedadla%1").arg(seat));
        setProperty("seat", seat);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAccessibleName(number_);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(120, 110, 90), 1));
        p.setBrush(kSeatPlate);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
        QFont font = forms::dialogFont();
        font.setPixelSize(9);
        font.setBold(true);
        p.setFont(font);
        p.setPen(kSeatNumberInk);
        p.drawText(rect(), Qt::AlignCenter, number_);
    }

private:
    QString number_;
};
} // namespace

int CoachView::seatLeft(int n) { return walk::seatLeft(n); }

int CoachView::seatTop(int n) { return walk::seatTop(n); }

std::string CoachView::seatPicture(int n, bool holdsOutTicket, bool wantsTicket)
{
    return "C" + std::to_string(passengers::seatClass(n)) + (wantsTicket ? 'k' : holdsOutTicket ? 'b' : 'a');
}

CoachView::CoachView(QWidget* parent, play::Game& game, std::function<void()> changed)
    : game_(game),
      changed_(std::move(changed))
{
    hra_ = forms::captionFrame(parent, "Hra", SAY("Vaše hra"), QColor(192, 192, 192));
    place(hra_, 0, 840, 9240, 5640);

    auto* window = forms::plainFrame(hra_, "Picture1", Qt::white);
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
        seat->installEventFilter(this);
        seats_[static_cast<std::size_t>(n - 1)] = seat;
    }
    // Each seat's number where a real coach has it, small on the seat's
    // back at its top corner, in front of whoever sits there; a click goes
    // through it to the passenger.
    for (int n = 1; n <= passengers::kSeats; ++n) {
        auto* number = new SeatNumber(oddil_, n);
        // The back is on the left of a seat facing right (classes 1, 2),
        // on the right of one facing left.
        const bool facesRight = passengers::seatClass(n) <= 2;
        place(number, seatLeft(n) + (facesRight ? 15 : walk::kSeatWidth - 15 - kNumberWidth), seatTop(n) + 45,
              kNumberWidth, kNumberHeight);
        number->raise();
    }
    speakSeats(oddil_, game_, changed_);
    ticket_ = std::make_unique<TicketView>(hra_, game_, changed_);
    sale_ = std::make_unique<SaleView>(hra_, game_, changed_);
    refresh();
}

CoachView::~CoachView() = default;

QWidget* CoachView::screen() const { return hra_; }

bool CoachView::judge(bool valid) { return ticket_->judge(valid); }

bool CoachView::sell() { return sale_->sell(); }

bool CoachView::handBack() { return ticket_->handBack() || sale_->handBack(); }

void CoachView::showKeys(const QString& valid, const QString& invalid, const QString& sell)
{
    ticket_->showKeys(valid, invalid);
    sale_->showKeys(sell);
}

bool CoachView::holdsKeys() const { return ticket_->isOpen() || sale_->isOpen(); }

void CoachView::showCaptions(const sound::Captions& captions, const sound::SoundSwitches& switches)
{
    captionLine_ = std::make_unique<CaptionLine>(hra_, captions, switches);
    refresh();
}

bool CoachView::eventFilter(QObject* watched, QEvent* event)
{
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
        art::show(
            seat,
            QString::fromStdString(seatPicture(n, game_.seats().holdsOutTicket(n), game_.seats().wantsTicket(n))));
        seat->setVisible(game_.seats().taken(n));
    }
    ticket_->refresh();
    sale_->refresh();
    if (captionLine_)
        captionLine_->refresh(game_.screen() == play::Screen::Riding);
    seatsChanged(oddil_);
}

} // namespace walk
