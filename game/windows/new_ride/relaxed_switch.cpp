/*
 * Ties a check box to the game's choice of rides without hurry: a toggle by the player goes to the
 * game first and is then reported through changed, while refresh copies the game's value back into
 * the box.
 */
#include "windows/new_ride/relaxed_switch.h"

#include "windows/forms/say.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include "play/game.h"
#include "windows/forms/form_widgets.h"

TEXT_CONTEXT("routes::RelaxedSwitch");

namespace routes {

RelaxedSwitch::RelaxedSwitch(QWidget* parent, play::Game& game, std::function<void()> changed) : game_(game)
{
    box_ = forms::make<QCheckBox>(parent, "BezSpěchu", SAY("Bez spěchu"));
    box_->setFont(forms::dialogFont());
    box_->setToolTip(SAY("Jízda bez spěchu: výpravčí na každé stanici počká na vaši návěst Pohotovi k odjezdu "
                         "a nad jízdenkou v ruce máte času, kolik potřebujete. Zpoždění se měří, body jsou "
                         "jako v běžné jízdě."));
    // The game's keys stay with the game.
    box_->setFocusPolicy(Qt::NoFocus);
    QObject::connect(box_, &QCheckBox::toggled, box_, [this, changed](bool on) {
        game_.chooseRelaxed(on);
        changed();
    });
    refresh();
}

void RelaxedSwitch::refresh()
{
    // A changed setChecked emits toggled; unblocked, a mere refresh would write the choice back to
    // the game and call changed.
    const QSignalBlocker quiet(box_);
    box_->setChecked(game_.relaxedChosen());
}

} // namespace routes
