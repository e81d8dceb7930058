/*
 * Covers part of the main window with a label while the ride is paused. The label is made once and
 * starts hidden; after that, show() only reveals or hides it and showKey() only rewrites its text,
 * in either order.
 */
#include "windows/main/pause_cover.h"

#include "windows/forms/say.h"

#include <QLabel>

#include "windows/forms/form_widgets.h"

TEXT_CONTEXT("shell::PauseCover");

namespace shell {

PauseCover::PauseCover(QWidget* mainWindow)
{
    QFont bold = forms::arial(forms::FontSize::Caption);
    bold.setBold(true);
    cover_ = forms::label(mainWindow, "KrytPauzy", {}, Qt::AlignCenter, bold, QColor(70, 70, 70));
    showKey(QStringLiteral("Pause"));
    cover_->setWordWrap(true);
    forms::paintText(cover_, Qt::white);
    // Over the coach view's window (Hra's Picture1), where the ticket and
    // the sale form open too.
    forms::place(cover_, 240, 1200, 8775, 5055);
    cover_->hide();
}

void PauseCover::showKey(const QString& key)
{
    forms::showText(cover_,
                    SAY("Pauza\nJízda stojí: vlak, cestující i hodiny hry čekají.\n"
                        "Pokračujte tlačítkem „Dál“ nebo klávesou %1.")
                        .arg(key));
}

void PauseCover::show(bool paused)
{
    if (paused == cover_->isVisible())
        return;
    // Raised at each showing, since a sibling widget made or raised after it would otherwise stand
    // in front.
    if (paused)
        cover_->raise();
    cover_->setVisible(paused);
}

} // namespace shell
