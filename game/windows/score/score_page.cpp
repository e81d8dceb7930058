/*
 * Lays out the score as captions and numbers at fixed places, in two columns with a line between
 * them and the sales beneath. The captions are set once; the labels that hold values are kept, and
 * refresh fills them from score_.
 */
#include "windows/score/score_page.h"

#include "windows/forms/say.h"

#include <QLabel>

#include "score/score_board.h"
#include "windows/forms/form_widgets.h"

TEXT_CONTEXT("ride::ScorePage");

namespace ride {

using forms::place;

namespace {
// Numbers are aligned to the right and captions to the left, which value decides. The height is
// always 495, a little more than the 480 between one row and the next.
QLabel* scoreLabel(QWidget* page, const char* name, const QString& text, bool value, int l, int t, int w)
{
    QLabel* label = forms::label(page, name, text, (value ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop,
                                 forms::arial(forms::FontSize::Score));
    place(label, l, t, w, 495);
    return label;
}
} // namespace

// The values of the right column differ in width but end at the same edge: 10680 + 975 and 11160 +
// 495 both give 11655. The left ones end at 5775, just before the line at 5880.
ScorePage::ScorePage(QWidget* page, const score::ScoreBoard& score) : score_(score)
{
    scoreLabel(page, "Label18", SAY("Celkový počet bodů"), false, 240, 480, 4095);
    total_ = scoreLabel(page, "Label21", {}, true, 4440, 480, 1335);
    scoreLabel(page, "Label25", SAY("Celkový počet jízdenek"), false, 6000, 480, 4575);
    tickets_ = scoreLabel(page, "Label28", {}, true, 10680, 480, 975);

    scoreLabel(page, "Label19", SAY("Počet získaných bodů"), false, 240, 960, 4095);
    gained_ = scoreLabel(page, "Label23", {}, true, 4440, 960, 1335);
    scoreLabel(page, "Label26", SAY("Celkový počet jízd"), false, 6000, 960, 5055);
    rides_ = scoreLabel(page, "Label29", {}, true, 11160, 960, 495);

    scoreLabel(page, "Label20", SAY("Počet trestných bodů"), false, 240, 1440, 4095);
    penalty_ = scoreLabel(page, "Label24", {}, true, 4440, 1440, 1335);
    scoreLabel(page, "Label27", SAY("Klasifikace"), false, 6000, 1440, 5055);
    grade_ = scoreLabel(page, "Label47", {}, true, 11160, 1440, 495);

    new forms::Line(page, "Line8", 5880, 480, 5880, 1920);

    // The sales on the train, one line under the points.
    sales_ = forms::label(page, "ProdejBody", {}, Qt::AlignLeft | Qt::AlignVCenter, forms::dialogFont());
    // Starts where the third row ends, 1440 + 495 = 1935, and reaches the same right edge, 240 +
    // 11415 = 11655.
    place(sales_, 240, 1935, 11415, 285);
    // Has to come last, since refresh writes to every label kept above.
    refresh();
}

void ScorePage::refresh()
{
    total_->setText(QString::number(score_.total()));
    gained_->setText(QString::number(score_.gained()));
    penalty_->setText(QString::number(score_.penalty()));
    tickets_->setText(QString::number(score_.tickets()));
    rides_->setText(QString::number(score_.rides()));
    // Nothing scored has no grade, as the journal and the summary say.
    grade_->setText(score_.grade() == 0 ? QStringLiteral("–") : QString::number(score_.grade()));
    // The numbers fill %1 to %4 by their position in the call, so a change in their order here
    // would put them under the wrong words.
    sales_->setText(SAY("Prodané jízdenky: %1, chybně: %2, bez jízdenky vystoupilo: %3, tržba: %4 Kč")
                        .arg(QString::number(score_.ticketsSold()), QString::number(score_.ticketsSoldWrong()),
                             QString::number(score_.passengersUnserved()), QString::number(score_.takings())));
}

} // namespace ride
