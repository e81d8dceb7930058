#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include <QColor>
#include <QObject>

class QWidget;
class QGroupBox;
class QFrame;
class QLabel;

namespace play {
class Game;
}
namespace sound {
class Captions;
class SoundSwitches;
} // namespace sound

namespace walk {

// A seat's number, drawn on its plate in the coach.
inline const QColor kSeatNumberInk {40, 40, 40};
inline const QColor kSeatPlate {240, 234, 214};

class TicketView;
class SaleView;
class CaptionLine;

// The game screen (Hra): a window (Picture1) onto the coach interior
// (Oddíl), a wide strip that carries the interior picture and the 72 seats.
class CoachView : public QObject {
public:
    CoachView(QWidget* parent, play::Game& game, std::function<void()> changed);
    ~CoachView() override;
    void refresh();
    // The screen's frame in its window.
    QWidget* screen() const;
    // What keys do over the coach: judge the open ticket, sell the written
    // one, hand either back; false where nothing of it is open.
    bool judge(bool valid);
    bool sell();
    bool handBack();
    // A ticket or the sale form is open: the duty's key waits, so a key
    // meant for it never reports ready early.
    bool holdsKeys() const;
    // The ticket's and the form's buttons name the keys that judge and sell.
    void showKeys(const QString& valid, const QString& invalid, const QString& sell);
    // What is heard, written, just under the header (CaptionLine).
    void showCaptions(const sound::Captions& captions, const sound::SoundSwitches& switches);

    // The picture of seat n's passenger: plain, holding out a ticket, or
    // holding out coins to buy one.
    static std::string seatPicture(int n, bool holdsOutTicket, bool wantsTicket = false);
    // Where seat n (1 .. 72) stands in the strip, in twips.
    static int seatLeft(int n);
    static int seatTop(int n);

protected:
    // A click on a passenger inspects the ticket.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    play::Game& game_;
    std::function<void()> changed_;
    QGroupBox* hra_;
    QFrame* oddil_;
    std::array<QLabel*, 72> seats_ {};
    std::unique_ptr<TicketView> ticket_;
    std::unique_ptr<SaleView> sale_;
    std::unique_ptr<CaptionLine> captionLine_;
};

} // namespace walk
