#include "windows/coach/caption_line.h"

#include "windows/forms/say.h"
#include "windows/forms/say_player_text.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

#include "listeners/captions.h"
#include "sound/sound_switches.h"
#include "windows/forms/form_widgets.h"

TEXT_CONTEXT("walk::CaptionLine");

namespace walk {

namespace {
// The band between the frame's title and the coach window, in twips.
constexpr int kLeft = 1320;
constexpr int kTop = 30;
constexpr int kWidth = 7800;
constexpr int kHeight = 315;
// Between two captions shown at once.
const QString kBetween = QStringLiteral("  ·  ");
} // namespace

CaptionLine::CaptionLine(QWidget* frame, const sound::Captions& captions, const sound::SoundSwitches& switches)
    : captions_(captions),
      switches_(switches)
{
    // The size of the buttons' captions, a little larger than the rest.
    QFont font = forms::arial(forms::FontSize::Caption);
    font.setBold(true);
    line_ = forms::label(frame, "TitulekZvuku", {}, Qt::AlignLeft | Qt::AlignVCenter, font, Qt::black);
    forms::paintText(line_, Qt::white);
    line_->setContentsMargins(forms::px(90), 0, forms::px(90), 0);
    line_->setAccessibleName(SAY("Titulky"));
    line_->setAttribute(Qt::WA_TransparentForMouseEvents);
    forms::place(line_, kLeft, kTop, kWidth, kHeight);
    // A longer title than the game's own two languages have pushes the line
    // right, never over the title.
    if (const auto* box = qobject_cast<QGroupBox*>(frame)) {
        const int titleEnd = QFontMetrics(box->font()).horizontalAdvance(box->title()) + forms::px(300);
        if (titleEnd > line_->x())
            line_->setGeometry(titleEnd, line_->y(), std::max(0, line_->x() + line_->width() - titleEnd),
                               line_->height());
    }
    line_->hide();
}

void CaptionLine::refresh(bool riding)
{
    // The newest caption always shows whole; older ones as far as they fit
    // before it.
    const std::vector<core::PlayerText> captions = captions_.line();
    const QFontMetrics metrics(line_->font());
    const int room = line_->contentsRect().width();
    QString text;
    for (auto c = captions.rbegin(); c != captions.rend(); ++c) {
        const QString caption = forms::say(*c);
        const QString longer = text.isEmpty() ? caption : caption + kBetween + text;
        if (!text.isEmpty() && metrics.horizontalAdvance(longer) > room)
            break;
        text = longer;
    }
    if (metrics.horizontalAdvance(text) > room)
        text = metrics.elidedText(text, Qt::ElideRight, room);
    forms::showText(line_, text);
    line_->setVisible(riding && switches_.captionsOn() && !text.isEmpty());
}

} // namespace walk
