#include "sim/session.h"

#include <algorithm>

#include "core/text.h"
#include "play/fast_time.h"
#include "passengers/ticket_kinds.h"

namespace sim {

namespace {
// The coach window (Picture1) and a seat, in twips, as the coach view lays
// them out.
constexpr double kWindowWidth = 8775;
constexpr double kSeatWidth = 1560;
// A sliver narrower than two pixels cannot be clicked for sure.
constexpr double kSliver = 30;

double seatLeft(int n)
{
    const int column = (n + 3) / 4;
    const int pair = (column - 1) / 2;
    return 3630 + 3960 * pair + (pair >= 4 ? 120 : 0) + ((column - 1) % 2 ? 2410 : 0);
}

long long number(const std::string& text) { return core::toNumber(text).value_or(-1); }
} // namespace

Session::Session(const Start& start)
    : clock_(scheduler_, start.timeOfDay),
      game_(
          scheduler_, clock_, [this] { ended_ = true; }, start.gameSeed),
      // A notice is only noted: the windows' sessions keep their journals
      // in a folder, and a word shown here alone would part the two.
      recorder_(game_, *journal_, [this](const std::string& text) { notices_.push_back(text); })
{
    if (const journal::JournalProblem p = journal_->openInMemory())
        notices_.push_back(journal::playerMessage(p).toStdString());
    recorder_.onWritten([this](journal::RideId ride, const journal::RideTotals& t) { lastWrite_ = {ride, t}; });
}

void Session::afterEveryClockTick(std::function<void()> fn)
{
    // Started after the ride clock, at the same moment with the same
    // period, it runs after the clock's tick every second.
    // Both on game time, so also while time runs fast.
    watch_ = std::make_unique<core::Timer>(scheduler_, 1000, std::move(fn), core::Timer::Wakes::Yes,
                                           core::Timer::Runs::OnGameTime);
    watch_->start();
}

bool Session::mainTakesInput() const { return !ended_ && !game_.messages().shown(); }

bool Session::seatInView(int n) const
{
    const double left = seatLeft(n) + game_.walk().stripOffset();
    return std::min(left + kSeatWidth, kWindowWidth) - std::max(left, 0.0) >= kSliver;
}

bool Session::possible(const Step& s) const
{
    if (ended_)
        return false;
    const bool main = mainTakesInput();
    const play::Screen screen = game_.screen();
    const bool newRide = main && screen == play::Screen::NewRide;
    const bool settings = main && screen == play::Screen::Settings;
    const bool riding = main && screen == play::Screen::Riding;
    // A paused ride takes only the pause's button and the end button.
    const bool playing = riding && game_.playable();
    // The sale form, shown over the coach while the conductor stands; its
    // destination box has the keys then. While he walks it is a picture.
    const bool walking = game_.walk().timer().running();
    const bool saleForm = playing && game_.selling().openSeat() && !walking;
    switch (s.action) {
        case Action::ChooseRoute: return newRide && s.number >= 1 && s.number <= routes::kRouteCount;
        case Action::ChooseDirection:
        case Action::TypeFrom:
        case Action::TypeTo:
        case Action::TypeHour:
        case Action::TypeMinute:
        case Action::OpenSettings: return newRide;
        case Action::StartRide: return newRide && game_.selection().startEnabled();
        case Action::ChoosePassengerLimit:
            return settings && s.number >= 0 && s.number < static_cast<int>(passengers::kPassengerLimits.size());
        case Action::TypeCount: return settings && s.number >= 0 && s.number < passengers::kStages;
        case Action::ConfirmSettings:
        case Action::OpenPassengerWindow: return settings;
        case Action::ClosePassengerWindow:
        case Action::TypeTimersBox: return game_.passengerFlow().machinery() && timersWindowShown_;
        case Action::WalkTowardsFront:
        case Action::WalkTowardsRear: return playing && !(s.byKey && saleForm);
        // Space does nothing while a ticket is open; the button takes a click.
        case Action::PressDuty:
            return playing && game_.ride().dutyPossible()
                && !(s.byKey && (game_.inspection().openSeat() || game_.selling().openSeat()));
        case Action::Inspect:
            // The open ticket lies over the coach: the player hands it back or
            // judges it before clicking another passenger.
            return playing && s.number >= 1 && s.number <= passengers::kSeats && game_.seats().taken(s.number)
                && seatInView(s.number) && !game_.inspection().openSeat() && !game_.selling().openSeat();
        case Action::JudgeTicket:
        case Action::PutTicketBack: return playing && game_.inspection().openSeat().has_value();
        case Action::PressEndButton:
        case Action::Quit: return main;
        case Action::AcknowledgeMessage: return game_.messages().shown();
        case Action::Wait:
        case Action::WaitLate:
        case Action::SetClock: return s.ms >= 0;
        // The button takes a click only where fast time can start, or stop.
        case Action::PressFastTime:
            return playing && !(s.byKey && saleForm)
                && (game_.fasterTime().on() || play::fastTimeRefusal(game_.fastTimeFacts()).empty());
        case Action::ChooseFastFactor: return settings && play::isFastFactor(s.number);
        // The share's box takes up to two digits.
        case Action::TypeTicketless:
            return settings && s.text.size() <= 2
                && std::all_of(s.text.begin(), s.text.end(), [](char c) { return c >= '0' && c <= '9'; });
        case Action::TypeSaleDestination:
        case Action::ToggleSaleSurcharge: return saleForm;
        case Action::HandSaleBack: return s.byKey ? playing && game_.selling().openSeat().has_value() : saleForm;
        case Action::ChooseSalePersons: return saleForm && s.number >= 1 && s.number <= passengers::kMostPersons;
        case Action::ChooseSaleCategory: return saleForm && s.number >= 0 && s.number < passengers::kFareCategories;
        case Action::ChooseSaleClass: return saleForm && (s.number == 1 || s.number == 2);
        // "Prodat" takes a click once the ticket has a destination.
        case Action::SellTicket:
            return (s.byKey ? playing && game_.selling().openSeat().has_value() : saleForm)
                && game_.selling().price().has_value();
        case Action::PressPause: return riding;
    }
    return false;
}

bool Session::apply(const Step& s)
{
    if (!possible(s))
        return false;
    switch (s.action) {
        case Action::ChooseRoute: game_.chooseRoute(s.number); break;
        case Action::ChooseDirection:
            game_.chooseDirection(s.number ? routes::Direction::Zpet : routes::Direction::Tam);
            break;
        case Action::TypeFrom: game_.typeFrom(s.text); break;
        case Action::TypeTo: game_.typeTo(s.text); break;
        case Action::TypeHour: game_.typeHour(s.text); break;
        case Action::TypeMinute: game_.typeMinute(s.text); break;
        case Action::StartRide: game_.startRide(); break;
        case Action::OpenSettings: game_.openSettings(); break;
        case Action::ChoosePassengerLimit: game_.choosePassengerLimit(s.number); break;
        case Action::TypeCount: game_.typeCount(s.number, s.text); break;
        case Action::ConfirmSettings: game_.confirmSettings(); break;
        case Action::OpenPassengerWindow:
            game_.passengerFlow().watch();
            timersWindowShown_ = true;
            break;
        case Action::ClosePassengerWindow:
            game_.passengerFlow().discard();
            timersWindowShown_ = false;
            break;
        case Action::TypeTimersBox: typeIntoTimersWindow(s.box, s.text); break;
        case Action::WalkTowardsFront: game_.walkTowardsFront(); break;
        case Action::WalkTowardsRear: game_.walkTowardsRear(); break;
        case Action::PressDuty: game_.pressDuty(); break;
        case Action::Inspect: game_.inspect(s.number); break;
        case Action::JudgeTicket: game_.judgeTicket(s.number == 1); break;
        case Action::PutTicketBack: game_.inspection().putBack(); break;
        case Action::PressEndButton: game_.pressEndButton(); break;
        case Action::Quit: game_.quit(); break;
        case Action::AcknowledgeMessage: game_.acknowledgeMessage(); break;
        case Action::Wait: scheduler_.advanceTo(scheduler_.now() + s.ms); break;
        case Action::WaitLate: clock_.runLate(scheduler_, s.ms); break;
        case Action::SetClock: clock_.set(s.ms); break;
        case Action::PressFastTime: game_.pressFastTime(); break;
        case Action::ChooseFastFactor: game_.fasterTime().chooseFactor(s.number); break;
        case Action::TypeTicketless: game_.typeTicketless(s.text); break;
        case Action::TypeSaleDestination: game_.selling().typeDestination(s.text); break;
        case Action::ChooseSalePersons: game_.selling().choosePersons(s.number); break;
        case Action::ChooseSaleCategory:
            game_.selling().chooseCategory(static_cast<passengers::FareCategory>(s.number));
            break;
        case Action::ChooseSaleClass: game_.selling().chooseClass(s.number); break;
        case Action::ToggleSaleSurcharge: game_.selling().chooseSurcharge(!game_.selling().written().surcharge); break;
        case Action::SellTicket: game_.sellTicket(); break;
        case Action::HandSaleBack: game_.selling().close(); break;
        case Action::PressPause: game_.pressPause(); break;
    }
    return true;
}

// What the Timers window does with a text its boxes' validators let
// through: it hands the number to the game, whose machinery takes only
// values in range. The seat boxes hold their text in the window alone.
void Session::typeIntoTimersWindow(const std::string& box, const std::string& text)
{
    using Phase = passengers::PassengerFlow::Phase;
    using Pointer = passengers::PassengerFlow::Pointer;
    const int n = static_cast<int>(number(text));
    if (box == "Výstup")
        game_.passengerFlow().setTicksLeft(Phase::Alighting, n);
    else if (box == "Nástup")
        game_.passengerFlow().setTicksLeft(Phase::Boarding, n);
    else if (box == "Pocet")
        game_.passengerFlow().setPassengersPerPhase(n);
    else if (box == "VýstupNumber")
        game_.passengerFlow().setPointer(Pointer::Alighting, n);
    else if (box == "NástupNumber")
        game_.passengerFlow().setPointer(Pointer::Boarding, n);
    else if (box == "Druh")
        game_.passengerFlow().setTicketStage(passengers::stageIndex(text));
    else if (const int stage = passengers::stageIndex(box); stage >= 0)
        game_.passengerFlow().setStageCount(stage, n);
}

} // namespace sim
