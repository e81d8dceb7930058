#include "windows/timers/timers_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "assets/art.h"
#include "core/text.h"
#include "windows/forms/form_widgets.h"
#include "windows/forms/say.h"
#include "passengers/ticket_sale.h"
#include "passengers/passenger_flow.h"
#include "passengers/seats.h"

TEXT_CONTEXT("passengers::TimersWindow");

namespace passengers {

using forms::place;

namespace {
// What each kind of box accepts as typed; only whole values take effect.
const QString kCount = QStringLiteral("\\d{0,3}");
const QString kPointer = QStringLiteral("\\d{0,2}");
const QString kStageCode = QStringLiteral("[A-Za-z]{0,3}\\d?");

int number(const std::string& text) { return static_cast<int>(core::toNumber(text).value_or(-1)); }
} // namespace

TimersWindow::TimersWindow(PassengerFlow& flow, const Seats& seats, std::function<void()> changed)
    : QWidget(nullptr),
      flow_(flow),
      seats_(seats),
      changed_(std::move(changed))
{
    setObjectName(QStringLiteral("Timers"));
    setWindowTitle(SAY("Timers"));
    setWindowIcon(art::windowIcon());
    setFixedSize(forms::px(9735), forms::px(9135));
    setFont(forms::dialogFont());
    forms::paintBackground(this, QColor(192, 192, 192));
    addPictures();
    addPhaseBoxes();
    addStageBoxes();
    addSeatBoxes();
}

// The passenger pictures of every orientation class: plain, holding out a
// ticket, holding a card.
void TimersWindow::addPictures()
{
    const int xs[] = {120, 1800, 3480, 5160};
    const char kinds[] = {'a', 'b', 'z'};
    for (int row = 0; row < 3; ++row) {
        for (int c = 1; c <= 4; ++c) {
            const std::string name = "C" + std::to_string(c) + kinds[row];
            auto* picture = forms::make<QLabel>(this, name.c_str());
            art::show(picture, QString::fromStdString(name));
            place(picture, xs[c - 1], 120 + 1080 * row, 1560, 990);
        }
    }
}

// The countdowns of the phases, the passengers per phase, the two seat
// pointers and the running stage of the rotation.
void TimersWindow::addPhaseBoxes()
{
    using Phase = passengers::PassengerFlow::Phase;
    using Pointer = passengers::PassengerFlow::Pointer;
    const auto machinery = [this] { return flow_.machinery(); };
    const auto shown = [machinery](int (PassengerMachinery::*value)() const) {
        return [machinery, value] { return std::to_string((machinery()->*value)()); };
    };
    addBox("Výstup", 120, 3480, 855, kCount, shown(&PassengerMachinery::alightingLeft),
           [this](const std::string& t) { flow_.setTicksLeft(Phase::Alighting, number(t)); });
    addBox("Nástup", 1080, 3480, 855, kCount, shown(&PassengerMachinery::boardingLeft),
           [this](const std::string& t) { flow_.setTicksLeft(Phase::Boarding, number(t)); });
    addBox("Pocet", 2160, 3480, 855, kCount, shown(&PassengerMachinery::passengersPerPhase),
           [this](const std::string& t) { flow_.setPassengersPerPhase(number(t)); });
    addBox("VýstupNumber", 120, 3840, 855, kPointer, shown(&PassengerMachinery::alightingPointer),
           [this](const std::string& t) { flow_.setPointer(Pointer::Alighting, number(t)); });
    addBox("NástupNumber", 1080, 3840, 855, kPointer, shown(&PassengerMachinery::boardingPointer),
           [this](const std::string& t) { flow_.setPointer(Pointer::Boarding, number(t)); });
    addBox(
        "Druh", 2160, 3840, 855, kStageCode, [machinery] { return stageCode(machinery()->ticketStage()); },
        [this](const std::string& t) { flow_.setTicketStage(stageIndex(t)); });
}

// The ticks each stage of the rotation has left, two columns of kinds.
void TimersWindow::addStageBoxes()
{
    for (int stage = 0; stage < kStages; ++stage) {
        addBox(
            stageCode(stage).c_str(), stageIsInvalid(stage) ? 7800 : 7080, 120 + 360 * stageKind(stage), 615, kCount,
            [this, stage] { return std::to_string(flow_.machinery()->stageCount(stage)); },
            [this, stage](const std::string& t) { flow_.setStageCount(stage, number(t)); });
    }
}

// A box per seat, four to a column in seat order; the machinery keeps
// nothing in them, so they hold what the player types until the machinery
// is discarded.
void TimersWindow::addSeatBoxes()
{
    const int columnX[] = {120, 720, 1440, 2040, 2760, 3360, 4080, 4680, 5400, 6000};
    const int frontTops[] = {5880, 6240, 6720, 7080};
    const int rearTops[] = {7560, 7920, 8400, 8760};
    for (int n = 1; n <= kSeats; ++n) {
        const bool front = n <= 32;
        const int index = front ? n - 1 : n - 33;
        const std::string name = "Text" + std::to_string(n);
        auto* box = forms::make<QLineEdit>(this, name.c_str());
        box->setFont(forms::dialogFont());
        place(box, columnX[index / 4], (front ? frontTops : rearTops)[index % 4], 495, 285);
        seatBoxes_.push_back(box);
    }
}

QLineEdit* TimersWindow::addBox(const char* name, int left, int top, int width, const QString& pattern,
                                std::function<std::string()> read, std::function<void(const std::string&)> write)
{
    auto* edit = forms::make<QLineEdit>(this, name);
    edit->setFont(forms::dialogFont());
    place(edit, left, top, width, 285);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    const std::size_t index = boxes_.size();
    connect(edit, &QLineEdit::textEdited, this, [this, write, index](const QString& t) {
        boxes_[index].typedInto = true;
        write(t.toStdString());
        changed_();
    });
    boxes_.push_back({edit, std::move(read), false});
    return edit;
}

void TimersWindow::open()
{
    open_ = true;
    flow_.watch();
    changed_();
}

void TimersWindow::refresh()
{
    const bool shown = open_ && flow_.machinery();
    if (flow_.machinery()) {
        for (Box& box : boxes_) {
            // A box the player is typing into keeps what they type; one that
            // merely has the focus follows the machinery like the others.
            if (!box.edit->hasFocus() || !isActiveWindow())
                box.typedInto = false;
            if (box.typedInto)
                continue;
            const QString text = QString::fromStdString(box.read());
            if (box.edit->text() != text)
                box.edit->setText(text);
        }
        // Each seat's box tells who sits there: the stage they boarded under,
        // or "Bez" while they wait to buy a ticket.
        for (int n = 1; n <= kSeats; ++n) {
            const Seats& seats = seats_;
            const std::string code = !seats.taken(n) ? std::string()
                : seats.wantsTicket(n)               ? std::string(kTicketlessCode)
                                                     : stageCode(seats.ticket(n).stage);
            forms::showText(seatBoxes_[static_cast<std::size_t>(n - 1)], code);
        }
    }
    if (shown != isVisible())
        setVisible(shown);
}

void TimersWindow::closeEvent(QCloseEvent* e)
{
    // Closing discards the machinery, and with it what the seat boxes held.
    e->accept();
    for (QLineEdit* box : seatBoxes_)
        box->clear();
    open_ = false;
    flow_.discard();
    changed_();
}

} // namespace passengers
