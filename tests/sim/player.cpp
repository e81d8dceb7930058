/*
 * Picks the next step of a random session from what the game shows at that moment, mixing sensible
 * play with odd input and clock jumps. The constructor draws the start and the length; next then
 * picks one step per call, passing the choice to a helper for the current screen or window. The
 * helpers read the session but change nothing in it: the caller applies the step and calls again
 * with the new state. They share one sequence of draws, so an added or dropped draw shifts the
 * choices after it. Between calls the player also remembers which passengers get a careful seller.
 */
#include "sim/player.h"

#include "passengers/ticket_check.h"

#include "core/clock.h"
#include "core/text.h"
#include "play/fast_time.h"
#include "passengers/ticket_kinds.h"
#include "routes/route_catalogue.h"
#include "routes/station_names.h"

namespace sim {

namespace {

using core::Millis;
constexpr Millis kSecond = 1000;
constexpr Millis kMinute = 60 * kSecond;
constexpr Millis kHour = 60 * kMinute;

Step make(Action a, int number = 0, std::string text = {})
{
    Step s;
    s.action = a;
    s.number = number;
    s.text = std::move(text);
    return s;
}

Step waitFor(Millis ms)
{
    Step s = make(Action::Wait);
    // Callers may pass zero or less, as when waitStep aims shortly before a time that has come;
    // such a wait becomes 1 ms.
    s.ms = std::max<Millis>(ms, 1);
    return s;
}

Millis wrapDay(Millis t)
{
    // The remainder of a negative number is negative in C++, so one day is added: -1000 becomes
    // the last second of the day.
    t %= core::kDayMs;
    return t < 0 ? t + core::kDayMs : t;
}

// One choice of several, each with a weight; a weight of 0 leaves it out.
class Menu {
public:
    explicit Menu(Draw& draw) : draw_(draw) { }
    Menu& add(int weight, int choice)
    {
        if (weight > 0)
            items_.push_back({weight, choice});
        return *this;
    }
    int choose() const
    {
        int total = 0;
        for (const auto& i : items_)
            total += i.weight;
        // Walks the items, taking each weight off the draw until nothing is left. With weights 8,
        // 4 and 5 a draw of 10 leaves 2 after the first and -2 after the second, so the second is
        // chosen. At least one item must be present, which is why each menu in this code has a
        // choice with a fixed positive weight.
        long long r = draw_.between(1, total);
        for (const auto& i : items_) {
            r -= i.weight;
            if (r <= 0)
                return i.choice;
        }
        return items_.back().choice;
    }

private:
    struct Item {
        int weight;
        int choice;
    };
    // The player's own sequence, not a copy, so a choice here moves on the draws that follow.
    Draw& draw_;
    std::vector<Item> items_;
};

const std::vector<std::string> kOdd = {
    "„Doksy“",    "😀🚂",          "Ωμέγα",
    "עברית",      "Doksy\u0301", "' OR 1=1 --",
    "%s%n%d",     "../..",       "Česká  Lípa",
    "česká lípa", "ČESKÁ LÍPA",  "\\",
    "\\n",        "\u202EDoksy", "Doksy\u00A0",
    "0",          "-",           " ",
    "\u3000",     "ž",           "Bakov nad Jizerou Bakov nad Jizerou",
    "NUL\\0",     "𝔇𝔬𝔨𝔰𝔶",       "Děčín hl.n.\u200B",
};
// Texts of at most two UTF-16 units that are no clean number.
const std::vector<std::string> kJunkTime = {"ab", "é", "😀", "٣", "１", "+1", " 8", "8 ",
                                            "1.", "",  " ", "-", "x9", "-0", "0x", "٠٩"};
// timersWindowStep compares these spellings to decide what to type, so a name changed here must
// change there too.
const std::vector<std::string> kTimersBoxes = {"Výstup", "Nástup", "Pocet", "VýstupNumber", "NástupNumber", "Druh"};

} // namespace

Player::Player(std::uint64_t seed) : draw_(seed)
{
    start_.gameSeed = static_cast<std::uint32_t>(draw_.next());
    // One start in ten is at 8:00, two in ten fall between 23:40:00 and 23:59:59 so that the
    // session soon crosses midnight, and the rest fall on any second of the day.
    const int r = static_cast<int>(draw_.between(1, 10));
    if (r == 1)
        start_.timeOfDay = 8 * kHour; // a scenario's default start
    else if (r <= 3)
        start_.timeOfDay = 23 * kHour + draw_.between(40, 59) * kMinute + draw_.between(0, 59) * kSecond;
    else
        start_.timeOfDay = draw_.between(0, 24 * 3600 - 1) * kSecond;
    length_ = static_cast<int>(draw_.between(10, 120));
}

// Makes no draws. A shown message is acknowledged first, so the caller has to repeat the call
// until the session has ended.
Step Player::quitStep(const Session& s)
{
    if (s.game().messages().shown())
        return make(Action::AcknowledgeMessage);
    return make(Action::Quit);
}

Step Player::next(const Session& s)
{
    const play::Game& g = s.game();
    // In the other 45 percent the message stays up and the choice goes on below, so steps are also
    // tried while it is shown.
    if (g.messages().shown() && draw_.chance(55)) {
        Step st = make(Action::AcknowledgeMessage);
        st.byKey = draw_.chance(30);
        return st;
    }
    if (g.passengerFlow().machinery() && s.timersWindowShown() && draw_.chance(10))
        return timersWindowStep();
    // With the main window not taking input, its steps are left out; time still passes or the
    // clock is disturbed.
    if (!s.mainTakesInput())
        return draw_.chance(90) ? waitStep(s) : clockFault(s);
    const int r = static_cast<int>(draw_.between(1, 100));
    if (r <= 3)
        return clockFault(s);
    const bool riding = g.screen() == play::Screen::Riding;
    // The values up to 3 are already spent on clock faults, so a wait takes 37 in 100 while riding
    // and 17 in 100 on the other screens.
    if (r <= (riding ? 40 : 20))
        return waitStep(s);
    switch (g.screen()) {
        case play::Screen::NewRide: return newRideStep(s);
        case play::Screen::Settings: return settingsStep();
        case play::Screen::Riding: return ridingStep(s);
    }
    return waitStep(s);
}

Step Player::newRideStep(const Session& s)
{
    enum {
        Route,
        Direction,
        From,
        To,
        Hour,
        Minute,
        Start,
        Settings,
        EndGame,
        Close
    };
    const bool canStart = s.game().selection().startEnabled();
    // The weights lean towards getting a ride started. When Start is possible it has 30 of 66, or
    // nearly half; when it is not, its weight is 0 and choosing a route gets 30 of 58. Ending and
    // closing enter with weight 1 in about one menu in ten each, so that few sessions stop here
    // early.
    const int choice = Menu(draw_)
                           .add(canStart ? 8 : 30, Route)
                           .add(4, Direction)
                           .add(5, From)
                           .add(5, To)
                           .add(5, Hour)
                           .add(5, Minute)
                           .add(canStart ? 30 : 0, Start)
                           .add(4, Settings)
                           .add(draw_.chance(10) ? 1 : 0, EndGame)
                           .add(draw_.chance(10) ? 1 : 0, Close)
                           .choose();
    switch (choice) {
        case Route: return make(Action::ChooseRoute, static_cast<int>(draw_.between(1, routes::kRouteCount)));
        case Direction: return make(Action::ChooseDirection, static_cast<int>(draw_.between(0, 1)));
        case From: return make(Action::TypeFrom, 0, stationText(s));
        case To: return make(Action::TypeTo, 0, stationText(s));
        case Hour: return make(Action::TypeHour, 0, hourText(s));
        case Minute: return make(Action::TypeMinute, 0, minuteText(s));
        case Start: return make(Action::StartRide);
        case Settings: return make(Action::OpenSettings);
        case EndGame: return make(Action::PressEndButton);
        default: return make(Action::Quit);
    }
}

Step Player::settingsStep()
{
    enum {
        Option,
        Count,
        Ok,
        TimersWindow,
        EndGame,
        FastFactor,
        Ticketless
    };
    // TimersWindow just opens the passenger window. Typing into it comes from timersWindowStep,
    // which next calls once the window is shown and the passenger machinery exists.
    const int choice = Menu(draw_)
                           .add(5, Ticketless)
                           .add(4, Option)
                           .add(8, Count)
                           .add(6, Ok)
                           .add(3, TimersWindow)
                           .add(draw_.chance(10) ? 1 : 0, EndGame)
                           .add(2, FastFactor)
                           .choose();
    switch (choice) {
        case Option: return make(Action::ChoosePassengerLimit, static_cast<int>(draw_.between(0, 6)));
        case Count:
            return make(Action::TypeCount, static_cast<int>(draw_.between(0, passengers::kStages - 1)), countText());
        case Ok: return make(Action::ConfirmSettings);
        case TimersWindow: return make(Action::OpenPassengerWindow);
        case FastFactor: return make(Action::ChooseFastFactor, draw_.pick(std::vector<int> {5, 10, 30}));
        case Ticketless:
            // 50 is listed twice to come up more often, beside its neighbour 51; the empty text
            // and the leading zero of 07 are tried as well.
            return make(
                Action::TypeTicketless, 0,
                draw_.pick(std::vector<std::string> {"", "0", "2", "10", "25", "40", "50", "50", "51", "99", "07"}));
        default: return make(Action::PressEndButton);
    }
}

// The order of the cases matters: a paused ride is handled first, then an open sale form, and the
// general menu comes last. The seats in view are gathered before that, for the choice of whom to
// inspect.
Step Player::ridingStep(const Session& s)
{
    const play::Game& g = s.game();
    std::vector<int> inView;
    for (int n = 1; n <= passengers::kSeats; ++n) {
        if (g.seats().taken(n) && s.seatInView(n))
            inView.push_back(n);
    }
    // A paused ride goes on soon, now and then after a long while.
    if (g.paused())
        return draw_.chance(70) ? withKey(make(Action::PressPause)) : waitFor(draw_.between(1, 10 * kMinute));
    if (g.selling().openSeat())
        return saleStep(s);
    // Keeps the menu consistent with the game: Inspect has weight 0 while a ticket is open or
    // nobody is in view, and Judge has weight 0 unless one is open. The cases below rely on this
    // when they pick from inView and read the open seat without checking again.
    const bool open = g.inspection().openSeat().has_value();
    enum {
        Duty,
        Front,
        Rear,
        Inspect,
        Judge,
        Back,
        End,
        Fast,
        Pause
    };
    // Switching off counts as possible too. When fast time would be refused, the weight drops to 1
    // instead of 0, so a refused press is still tried now and then.
    const bool fastPossible = g.fasterTime().on() || play::fastTimeRefusal(g.fastTimeFacts()).empty();
    const int choice = Menu(draw_)
                           .add(g.ride().dutyPossible() ? 30 : 0, Duty)
                           .add(8, Front)
                           .add(8, Rear)
                           .add(inView.empty() || open ? 0 : 10, Inspect)
                           .add(open ? 20 : 0, Judge)
                           .add(open ? 3 : 0, Back)
                           .add(2, End)
                           .add(fastPossible ? 12 : 1, Fast)
                           .add(1, Pause)
                           .choose();
    Step st;
    switch (choice) {
        case Duty: st = make(Action::PressDuty); break;
        case Front: st = make(Action::WalkTowardsFront); break;
        case Rear: st = make(Action::WalkTowardsRear); break;
        case Inspect: {
            // A passenger waiting to buy catches the eye more often.
            std::vector<int> waiting;
            // Waiting passengers are a part of inView, so the 40 percent that draw from the whole
            // list can hit one as well.
            for (int n : inView) {
                if (g.seats().wantsTicket(n))
                    waiting.push_back(n);
            }
            return make(Action::Inspect,
                        !waiting.empty() && draw_.chance(60) ? draw_.pick(waiting) : draw_.pick(inView));
        }
        case Judge: {
            // A careful reader most of the time, now and then a blind click.
            const passengers::Ticket& t = g.seats().ticket(*g.inspection().openSeat());
            // The blind quarter is right half the time by chance, so about 87.5 percent of the
            // judgements agree with ticketFault.
            const bool valid =
                draw_.chance(75) ? passengers::ticketFault(t, g.rideFacts(), g.trainNow()).empty() : draw_.chance(50);
            st = make(Action::JudgeTicket, valid ? 1 : 0);
            break;
        }
        case Back: st = make(Action::PutTicketBack); break;
        case Fast: st = make(Action::PressFastTime); break;
        case Pause: st = make(Action::PressPause); break;
        default: return make(Action::PressEndButton);
    }
    // Reached by the cases that break out of the switch; Inspect and the end button return earlier
    // and so make no draw for the key.
    st.byKey = draw_.chance(30);
    return st;
}

// The sale form open: a careful seller (most sales) writes what the
// passenger asks for and owes, field by field, then sells; a blind one
// fills in anything and sells, and now and then one hands the form back.
Step Player::saleStep(const Session& s)
{
    const play::Game& g = s.game();
    const passengers::TicketSelling& sale = g.selling();
    // Drawn on each step and not once per sale, so a form that takes six steps has six chances of
    // being handed back.
    if (draw_.chance(4))
        return withKey(make(Action::HandSaleBack));
    const passengers::TicketRequest& r = sale.request();
    const passengers::WrittenTicket& w = sale.written();
    const std::vector<std::string> names = sale.destinationNames();
    // A sale takes several steps, so the seller's manner is drawn once per passenger and kept.
    // Drawn anew each time, a careful sale would turn blind halfway. The key is the passenger's
    // number, not the seat, as a seat can get a new passenger.
    if (!careful_.count(g.seats().passenger(*g.selling().openSeat())))
        careful_[g.seats().passenger(*g.selling().openSeat())] = draw_.chance(75);
    // Each call corrects the first field that differs from the request and returns, so the form
    // itself keeps the progress. The ticket is sold once nothing differs: a form with three wrong
    // fields takes three corrections and then the sale.
    if (careful_[g.seats().passenger(*g.selling().openSeat())]) {
        const passengers::RideFacts facts = g.rideFacts();
        const std::string to = facts.stops.at(static_cast<std::size_t>(r.to)).station;
        // One time in five the name is typed in its folded form. If the form does not take the
        // text as the requested stop, w.to still differs and the next step types again.
        if (w.to != r.to)
            return make(Action::TypeSaleDestination, 0, draw_.chance(80) ? to : routes::foldedName(to));
        if (w.persons != r.persons)
            return make(Action::ChooseSalePersons, r.persons);
        if (w.category != r.category)
            return make(Action::ChooseSaleCategory, static_cast<int>(r.category));
        if (w.travelClass != r.travelClass)
            return make(Action::ChooseSaleClass, r.travelClass);
        // The surcharge can only be toggled, so this must run just when the two differ; a second
        // toggle would undo the first.
        if (w.surcharge != r.surcharge)
            return make(Action::ToggleSaleSurcharge);
        return withKey(make(Action::SellTicket));
    }
    // Values 1 to 3 type a destination, 4 to 7 change one other field each, and 8 to 10 sell,
    // whatever the form holds by then. With no destination names, 1 to 3 fall through to selling
    // too, which raises it from 30 to 60 percent.
    const int r2 = static_cast<int>(draw_.between(1, 10));
    if (r2 <= 3 && !names.empty())
        return make(Action::TypeSaleDestination, 0, draw_.chance(85) ? draw_.pick(names) : oddText());
    if (r2 == 4)
        return make(Action::ChooseSalePersons, static_cast<int>(draw_.between(1, passengers::kMostPersons)));
    if (r2 == 5)
        return make(Action::ChooseSaleCategory, static_cast<int>(draw_.between(0, passengers::kFareCategories - 1)));
    if (r2 == 6)
        return make(Action::ChooseSaleClass, static_cast<int>(draw_.between(1, 2)));
    if (r2 == 7)
        return make(Action::ToggleSaleSurcharge);
    return withKey(make(Action::SellTicket));
}

Step Player::withKey(Step st)
{
    st.byKey = draw_.chance(30);
    return st;
}

Step Player::timersWindowStep()
{
    if (draw_.chance(12))
        return make(Action::ClosePassengerWindow);
    Step st = make(Action::TypeTimersBox);
    const int r = static_cast<int>(draw_.between(1, 10));
    // Half the steps go to a named box, three in ten to the box of a stage and two in ten to a
    // Text box, numbered from 1 like the seats. The Text box gets its odd text here and returns,
    // past the choice of text below.
    if (r <= 5) {
        st.box = draw_.pick(kTimersBoxes);
    } else if (r <= 8) {
        st.box = passengers::stageCode(static_cast<int>(draw_.between(0, passengers::kStages - 1)));
    } else {
        st.box = "Text" + std::to_string(draw_.between(1, passengers::kSeats));
        st.text = oddText();
        return st;
    }
    // The box decides the text: numbers up to 99 for the two Number boxes, mostly stage codes for
    // Druh, and a count for the rest, stage boxes included.
    if (st.box == "VýstupNumber" || st.box == "NástupNumber")
        st.text = draw_.chance(10) ? "" : std::to_string(draw_.between(0, 99));
    else if (st.box == "Druh")
        st.text = draw_.chance(70) ? passengers::stageCode(static_cast<int>(draw_.between(0, 15)))
                                   : draw_.pick(std::vector<std::string> {"", "St", "Xy9", "SP3", "st1", "Q"});
    else
        st.text = countText();
    return st;
}

Step Player::waitStep(const Session& s)
{
    const play::Game& g = s.game();
    // While a ride runs, often just until its next row's time, give or take.
    if (g.screen() == play::Screen::Riding && draw_.chance(35)) {
        const ride::Plan& plan = g.ride().plan();
        // Takes the first row in order that has a due time and has not fired. If there is none,
        // the general waits below apply.
        for (int n = 1; n <= routes::kRows; ++n) {
            const auto& due = plan.due[static_cast<std::size_t>(n)];
            if (!due || g.ride().fired(n))
                continue;
            // The difference is taken around midnight: due 0:05 at 23:50 gives 15 minutes. A row
            // due at 10:00 when it is 10:01 gives 23 hours 59 minutes; more than half a day is
            // read as already past, so the wait becomes about zero.
            Millis d = wrapDay(wrapDay(*due) - s.timeOfDay());
            if (d > core::kDayMs / 2)
                d = 0;
            // Lands from 2 seconds before the row's time to 8 seconds after it, so both sides of
            // the moment are met.
            return waitFor(d + draw_.between(-2000, 8000));
        }
    }
    // Mostly short waits: 35 percent stay under a second, 30 percent under 31 seconds, 23 percent
    // take up to 5 minutes, 10 percent up to half an hour and 2 percent up to 3 hours.
    const int r = static_cast<int>(draw_.between(1, 100));
    if (r <= 35)
        return waitFor(draw_.between(1, 999));
    if (r <= 65)
        return waitFor(draw_.between(1, 30) * kSecond + (draw_.chance(50) ? 0 : draw_.between(0, 999)));
    if (r <= 88)
        return waitFor(draw_.between(30, 300) * kSecond);
    if (r <= 98)
        return waitFor(draw_.between(5, 30) * kMinute);
    return waitFor(draw_.between(30, 180) * kMinute);
}

// Either sets the clock or makes a late wait. Small jumps of under a minute go forward in 25
// percent and back in 20, jumps of up to 6 hours take 12 percent each way, 13 percent land just
// before midnight, and the last 18 percent are late waits.
Step Player::clockFault(const Session& s)
{
    const Millis now = s.timeOfDay();
    Millis to = now;
    const int r = static_cast<int>(draw_.between(1, 100));
    if (r <= 25)
        to = now + draw_.between(1, 59) * kSecond;
    else if (r <= 45)
        to = now - draw_.between(1, 59) * kSecond;
    else if (r <= 57)
        to = now + draw_.between(1, 6 * 60) * kMinute;
    else if (r <= 69)
        to = now - draw_.between(1, 6 * 60) * kMinute;
    else if (r <= 82)
        to = 23 * kHour + 59 * kMinute + draw_.between(40, 59) * kSecond; // just before midnight
    else {
        // Returns at once, as a late wait carries a duration in ms and not a time of day, so the
        // rounding below must not touch it.
        Step late = make(Action::WaitLate);
        late.ms = draw_.chance(80) ? draw_.between(1, 5000) : draw_.between(5, 120) * kSecond;
        return late;
    }
    Step st = make(Action::SetClock);
    // Wrapping comes first because division rounds a negative value towards zero, not down. At
    // 0:00:10.400, going back 30 seconds gives -19600 ms, which wraps to 23:59:40.400 and is cut
    // to 23:59:40.
    st.ms = wrapDay(to) / kSecond * kSecond; // the scenario's clock takes whole seconds
    return st;
}

std::string Player::stationText(const Session& s)
{
    const routes::Timetable& t = s.game().timetable();
    std::vector<std::string> shown;
    // Collects the stations the timetable shows now. The list can be empty, so the branches that
    // pick from it test for that and otherwise fall through to the next kind of text.
    for (int n = 1; n <= routes::kRows; ++n) {
        if (!t.row(n).station.empty())
            shown.push_back(t.row(n).station);
    }
    const int r = static_cast<int>(draw_.between(1, 100));
    if (r <= 45 && !shown.empty())
        return draw_.pick(shown);
    if (r <= 55) {
        // A station from any route and direction, so it need not belong to the route chosen in the
        // window.
        const auto list = routes::routeList(static_cast<int>(draw_.between(1, routes::kRouteCount)),
                                            draw_.chance(50) ? routes::Direction::Tam : routes::Direction::Zpet);
        return list[static_cast<std::size_t>(draw_.between(0, static_cast<long long>(list.size()) - 1))].station;
    }
    if (r <= 63)
        return {};
    // A shown station with one to three spaces before it and one or two after it.
    if (r <= 71 && !shown.empty())
        return std::string(static_cast<std::size_t>(draw_.between(1, 3)), ' ') + draw_.pick(shown)
            + (draw_.chance(50) ? "  " : " ");
    if (r <= 76) {
        std::string s;
        // Makes a very long text: 20 to 120 repeats of five characters, so 100 to 600 in all, and
        // more bytes than that in UTF-8.
        const long long n = draw_.between(20, 120);
        for (long long i = 0; i < n; ++i)
            s += "Bělá ";
        return s;
    }
    if (r <= 86)
        return draw_.pick(std::vector<std::string> {"Praha hl.n.", "Brno", "Bakov", "Doksy ", "Liberec2", "Jedlova"});
    return oddText();
}

std::string Player::hourText(const Session& s)
{
    const long long hour = s.timeOfDay() / kHour;
    const int r = static_cast<int>(draw_.between(1, 100));
    if (r <= 50) {
        // Mostly the current hour, one time in five the next one; at 23 that wraps to 0. Half of
        // them are written with two digits, so both 08 and 8 occur.
        const long long h = (hour + (draw_.chance(80) ? 0 : 1)) % 24;
        return draw_.chance(50) ? core::twoDigits(h) : std::to_string(h);
    }
    if (r <= 70)
        return draw_.pick(std::vector<std::string> {"0", "00", "23", "24", "-1", "99", "12"});
    if (r <= 85)
        return draw_.pick(kJunkTime);
    return std::to_string(draw_.between(0, 30));
}

std::string Player::minuteText(const Session& s)
{
    const long long minute = s.timeOfDay() / kMinute % 60;
    const int r = static_cast<int>(draw_.between(1, 100));
    if (r <= 50) {
        // From one minute ago to six ahead, so that a ride can begin soon. Adding 60 keeps the
        // value from going negative: minute 0 less 1 gives 59, and 58 plus 6 gives 4. The hour is
        // typed in a step of its own and does not follow such a wrap.
        const long long m = (minute + draw_.between(-1, 6) + 60) % 60;
        return draw_.chance(50) ? core::twoDigits(m) : std::to_string(m);
    }
    if (r <= 70)
        return draw_.pick(std::vector<std::string> {"0", "00", "59", "60", "-1", "99", "5"});
    if (r <= 85)
        return draw_.pick(kJunkTime);
    // Runs past 59 on purpose, so values that are no minute get typed as well.
    return std::to_string(draw_.between(0, 70));
}

// What a count box's validator lets through: up to three ASCII digits.
std::string Player::countText()
{
    // One time in ten the box is left empty, and as often it gets the largest three-digit count.
    // Single digits take 30 percent, and the last 45 percent go up to 120.
    const int r = static_cast<int>(draw_.between(1, 100));
    if (r <= 10)
        return {};
    if (r <= 15)
        return draw_.pick(std::vector<std::string> {"007", "000", "00", "0", "100"});
    if (r <= 25)
        return "999";
    if (r <= 55)
        return std::to_string(draw_.between(0, 9));
    return std::to_string(draw_.between(0, 120));
}

// Serves the station boxes, the blind seller's destination and the Text boxes of the passenger
// window.
std::string Player::oddText() { return draw_.pick(kOdd); }

} // namespace sim
