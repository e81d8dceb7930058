/*
 * Fills the score tab with fixed texts: captions and values in three rows, in two halves split by
 * a vertical line at 5880. buildScorePage() passes each text to scoreText(), which gives them one
 * font and one height. No pointer to a label is kept.
 */
#include "prototype/score_page.h"

#include "windows/forms/say.h"

#include <QLabel>

#include "windows/forms/form_widgets.h"

TEXT_CONTEXT("proto::ScorePage");

namespace proto {

namespace {

// Callers choose the horizontal alignment. The height of 495 exceeds the row step of 480, so a
// label reaches 15 units into the row below.
void scoreText(QWidget* page, const char* name, const QString& text, Qt::Alignment align, int left, int top, int width)
{
    QLabel* label = forms::label(page, name, text, align | Qt::AlignTop, forms::arial(forms::FontSize::Score));
    forms::place(label, left, top, width, 495);
}

} // namespace

void buildScorePage(QWidget* page)
{
    scoreText(page, "Label18", SAY("Celkový počet bodů"), Qt::AlignLeft, 240, 480, 4095);
    scoreText(page, "Label21", QStringLiteral("0"), Qt::AlignRight, 4440, 480, 1335);
    scoreText(page, "Label25", SAY("Celkový počet jízdenek"), Qt::AlignLeft, 6000, 480, 4575);
    scoreText(page, "Label28", QStringLiteral("0"), Qt::AlignRight, 10680, 480, 975);

    scoreText(page, "Label19", SAY("Počet získaných bodů"), Qt::AlignLeft, 240, 960, 4095);
    scoreText(page, "Label23", QStringLiteral("0"), Qt::AlignRight, 4440, 960, 1335);
    scoreText(page, "Label26", SAY("Klasifikace"), Qt::AlignLeft, 6000, 960, 5055);
    // Narrower than Label28 but with the same right edge: 11160 + 495 and 10680 + 975 both give
    // 11655.
    scoreText(page, "Label29", QStringLiteral("1"), Qt::AlignRight, 11160, 960, 495);

    scoreText(page, "Label20", SAY("Počet trestných bodů"), Qt::AlignLeft, 240, 1440, 4095);
    scoreText(page, "Label24", QStringLiteral("0"), Qt::AlignRight, 4440, 1440, 1335);
    scoreText(page, "Label27", SAY("Výborný"), Qt::AlignHCenter, 6000, 1440, 5775);

    new forms::Line(page, "Line8", 5880, 480, 5880, 1920);
}

} // namespace proto
