/*
 * Builds four text lines in a frame and fills them from the game; nothing here watches the game,
 * so later changes show only after another refresh().
 */
#include "shell/conductor_card_panel.h"

#include <QLabel>

#include "forms/form_widgets.h"
#include "play/conductor_card.h"
#include "play/game.h"

namespace shell {

namespace {
QLabel* cardLine(QWidget* frame, const char* name, int top, int height)
{
    QLabel* line = forms::label(frame, name, {}, Qt::AlignLeft | Qt::AlignTop, forms::dialogFont());
    line->setWordWrap(true);
    forms::place(line, 180, top, 2295, height);
    return line;
}
} // namespace

// The game is kept by reference and must outlive the panel. Tops and heights leave no overlap: 330
// + 735 = 1065, above the next line at 1110.
ConductorCardPanel::ConductorCardPanel(QWidget* frame, const play::Game& game)
    : game_(game),
      duty_(cardLine(frame, "Povinnost", 330, 735)),
      nextStation_(cardLine(frame, "DalšíStanice", 1110, 735)),
      delay_(cardLine(frame, "Zpoždění", 1890, 240)),
      date_(cardLine(frame, "Datum", 2130, 240))
{
    QFont bold = forms::dialogFont();
    bold.setBold(true);
    duty_->setFont(bold);
    refresh();
}

void ConductorCardPanel::refresh()
{
    // Taken once, so all four lines come from the same card.
    const play::ConductorCard card = play::conductorCard(game_);
    forms::showText(duty_, card.duty);
    forms::showText(nextStation_, card.nextStation);
    forms::showText(delay_, card.delay);
    forms::showText(date_, card.date);
}

} // namespace shell
