/*
 * Keeps the accessible names and descriptions of the main window's controls in step with the game,
 * and gathers what is new into one announcement. refresh() does both in one pass, and does nothing
 * while no assistive tool is active. Each kind of news has its last value stored; it is said only
 * when the new value differs and isn't empty. The empty value is stored as well, so the same text
 * coming back later is said again.
 */
#include "windows/main/spoken_controls.h"

#include "windows/forms/say.h"
#include "windows/forms/say_player_text.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include "play/game.h"
#include "play/spoken.h"
#include "windows/forms/announcer.h"
#include "listeners/captions.h"
#include "sound/sound_switches.h"

TEXT_CONTEXT("shell::SpokenControls");

namespace shell {

using forms::say;

namespace {

// Writes only a name that differs, so a refresh with nothing new raises no change event for the
// screen reader.
void name(QWidget* w, const QString& text)
{
    if (w->accessibleName() != text)
        w->setAccessibleName(text);
}

void describe(QWidget* w, const QString& text)
{
    if (w->accessibleDescription() != text)
        w->setAccessibleDescription(text);
}

} // namespace

SpokenControls::SpokenControls(QWidget* window, const play::Game& game, Controls controls)
    : game_(game),
      c_(controls),
      announcer_(new forms::Announcer(window))
{
    QAccessible::installActivationObserver(this);
}

// Qt keeps the bare pointer given at installation, so it must be withdrawn before this object is
// gone.
SpokenControls::~SpokenControls() { QAccessible::removeActivationObserver(this); }

void SpokenControls::accessibilityActiveChanged(bool active)
{
    if (active)
        refresh();
}

void SpokenControls::refresh()
{
    // Nobody listens: nothing to name or say.
    if (!QAccessible::isActive())
        return;
    const bool riding = game_.screen() == play::Screen::Riding;
    name(c_.clock, say(play::clockSpoken(game_)));
    describe(c_.clock, c_.clock->toolTip());
    name(c_.station, say(play::stationSpoken(game_)));
    const QString order = say(play::orderSpoken(game_));
    name(c_.order, order);
    name(c_.duty, c_.duty->text());
    describe(c_.duty, say(play::dutySpoken(game_)));
    name(c_.walkFront, SAY("K čelu vozu"));
    name(c_.walkRear, SAY("Ke konci vozu"));
    for (QPushButton* b : {c_.end, c_.fastTime, c_.pause}) {
        name(b, b->text());
        describe(b, b->toolTip());
    }
    // Has to come after the loop above, which has just written the empty tooltip as this button's
    // description.
    if (c_.end->toolTip().isEmpty())
        describe(c_.end, riding ? SAY("Ukončí jízdu předčasně.") : SAY("Zavře hru."));
    describe(c_.walkFront, c_.walkFront->toolTip());
    describe(c_.walkRear, c_.walkRear->toolTip());

    // What changed by itself is said once, as it comes: the station first,
    // then the order, the message and the judgement's line; then what the
    // player opened.
    QStringList news;
    // Between stations this is empty, so leaving a station and standing at the same one again is
    // announced twice.
    const QString stationNow = riding && game_.ride().standsAtStation() ? say(play::stationSpoken(game_)) : QString();
    if (stationNow != station_ && !stationNow.isEmpty())
        news << stationNow;
    station_ = stationNow;
    const QString orderNow = riding && game_.ride().order() != ride::Order::None ? order : QString();
    if (orderNow != order_ && !orderNow.isEmpty())
        news << orderNow;
    order_ = orderNow;
    const QString messageNow = game_.messages().shown() ? say(game_.messages().text()) : QString();
    if (messageNow != message_ && !messageNow.isEmpty())
        news << SAY("Zpráva: %1").arg(messageNow);
    message_ = messageNow;
    const QString resultNow = riding ? say(play::judgementLine(game_)) : QString();
    if (resultNow != result_ && !resultNow.isEmpty())
        news << resultNow;
    result_ = resultNow;
    QString captionNow;
    // showCaptions() sets both pointers together, so testing captions_ covers switches_ too.
    if (riding && captions_ && switches_->captionsOn()) {
        const std::vector<core::PlayerText> line = captions_->line();
        if (!line.empty())
            captionNow = say(line.back());
    }
    if (captionNow != caption_ && !captionNow.isEmpty())
        news << captionNow;
    caption_ = captionNow;
    // The ticket taken, the sale opened: what the conductor would read.
    const std::optional<int> ticketSeat = riding ? game_.inspection().openSeat() : std::nullopt;
    // Seat 3 followed by seat 5 is said as a new ticket; so is 3, closed, then 3 again, because
    // closing stores nullopt.
    if (ticketSeat && ticketSeat != ticketSeat_)
        news << say(play::ticketOpenedSpoken(game_, *ticketSeat));
    ticketSeat_ = ticketSeat;
    const std::optional<int> saleSeat = riding ? game_.selling().openSeat() : std::nullopt;
    if (saleSeat && saleSeat != saleSeat_)
        news << say(play::saleOpenedSpoken(game_, *saleSeat));
    saleSeat_ = saleSeat;
    announcer_->announce(news);
}

void SpokenControls::showCaptions(const sound::Captions& captions, const sound::SoundSwitches& switches)
{
    // Only the addresses are kept: both objects must live as long as refresh() may be called.
    captions_ = &captions;
    switches_ = &switches;
}

} // namespace shell
