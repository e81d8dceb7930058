#include "windows/card/conductor_card_panel.h"

#include <QLabel>

#include <algorithm>

#include "windows/forms/form_widgets.h"
#include "windows/forms/say_player_text.h"
#include "play/conductor_card.h"
#include "play/game.h"

namespace shell {

namespace {
// The duty's and the next station's lines share the card from the top of
// the duty to the buttons; the next station starts where the duty's words
// end, at the least where the card's form puts it.
constexpr int kDutyTop = 285;
constexpr int kDutyHeight = 780;
constexpr int kButtonsTop = 1680;

QLabel* cardLine(QWidget* frame, const char* name, int top, int height)
{
    QLabel* line = forms::label(frame, name, {}, Qt::AlignLeft | Qt::AlignTop, forms::dialogFont());
    line->setWordWrap(true);
    forms::place(line, 180, top, 2295, height);
    return line;
}
} // namespace

ConductorCardPanel::ConductorCardPanel(QWidget* frame, const play::Game& game)
    : game_(game),
      duty_(cardLine(frame, "Povinnost", kDutyTop, kDutyHeight)),
      nextStation_(cardLine(frame, "DalšíStanice", kDutyTop + kDutyHeight, 600)),
      delay_(cardLine(frame, "Zpoždění", 1980, 195)),
      ahead_(cardLine(frame, "Náskok", 1980, 195)),
      date_(cardLine(frame, "Datum", 2175, 195)),
      goal_(cardLine(frame, "Cíl", 1980, 195)),
      reminder_(cardLine(frame, "Připomínka", kDutyTop + kDutyHeight, 600))
{
    QFont bold = forms::dialogFont();
    bold.setBold(true);
    duty_->setFont(bold);
    // On the delay's line, at its right end: both are short.
    forms::place(ahead_, 1095, 1980, 1380, 195);
    ahead_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    ahead_->setWordWrap(false);
    // A pixel to spare at the right edge, where the last letter's bearing
    // would touch the frame.
    ahead_->setContentsMargins(0, 0, forms::px(30), 0);
    // On the same line, left of the lead: refresh gives it what the lead
    // leaves.
    forms::place(goal_, 180, 1980, 2295, 195);
    goal_->setWordWrap(false);
    refresh();
}

void ConductorCardPanel::refresh()
{
    const play::ConductorCard card = play::conductorCard(game_, keys_);
    forms::showText(duty_, forms::say(card.duty));
    forms::showText(nextStation_, forms::say(card.nextStation));
    // Many waiting to buy at the end station make the duty five lines; a
    // pixel more keeps the feet of its last line's letters.
    const int top = forms::px(kDutyTop);
    const int dutyHeight = std::max(forms::px(kDutyHeight), duty_->heightForWidth(duty_->width()) + 1);
    duty_->setGeometry(duty_->x(), top, duty_->width(), dutyHeight);
    for (QLabel* below : {nextStation_, reminder_})
        below->setGeometry(below->x(), top + dutyHeight, below->width(), forms::px(kButtonsTop) - top - dutyHeight);
    // The bulletin's word on the ticket in hand stands where the next
    // station does, while the ticket is read.
    forms::showText(reminder_, card.reminder.empty() ? QString() : forms::say(card.reminder));
    reminder_->setVisible(!card.reminder.empty());
    nextStation_->setVisible(card.reminder.empty());
    forms::showText(delay_, forms::say(card.delay));
    // The goal in the delay's place while the train runs on time.
    const bool goalShown = card.delay.empty() && game_.screen() == play::Screen::Riding;
    goal_->setToolTip(goalShown ? forms::say(card.goalInFull) : QString());
    forms::showText(date_, forms::say(card.date));
    forms::showText(ahead_, card.ahead.empty() ? QString() : forms::say(card.ahead));
    ahead_->setToolTip(card.aheadInWords.empty() ? QString() : forms::say(card.aheadInWords));
    // The goal up to the lead's words, a space apart; past them, its
    // tooltip says it whole.
    const int leadStart = ahead_->text().isEmpty() ? ahead_->geometry().right() + 1
                                                   : ahead_->geometry().right() + 1 - ahead_->contentsMargins().right()
            - ahead_->fontMetrics().horizontalAdvance(ahead_->text()) - forms::px(90);
    goal_->setGeometry(goal_->x(), goal_->y(), std::max(0, leadStart - goal_->x()), goal_->height());
    const QString goalText = goalShown ? forms::say(card.goal) : QString();
    forms::showText(goal_, goal_->fontMetrics().elidedText(goalText, Qt::ElideRight, goal_->width()));
}

} // namespace shell
