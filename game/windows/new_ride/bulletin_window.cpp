/*
 * Shows the day's bulletin in three stacked labels: date, rules, and whether they hold at the
 * chosen level. The labels stay empty until showBulletin(), which reads everything from the game
 * anew each time, so a level changed in between is reflected at the next showing. Closing only
 * hides the window, which is kept for reuse.
 */
#include "windows/new_ride/bulletin_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "assets/art.h"
#include "career/bulletin.h"
#include "core/date_words.h"
#include "play/game.h"
#include "windows/forms/form_widgets.h"
#include "windows/forms/say.h"
#include "windows/forms/say_player_text.h"
#include "windows/forms/window_place.h"

TEXT_CONTEXT("routes::Bulletin");

namespace routes {

namespace {
const QColor kGrey(192, 192, 192);
} // namespace

BulletinWindow::BulletinWindow(QWidget* mainWindow, const play::Game& game)
    : QWidget(nullptr),
      mainWindow_(mainWindow),
      game_(game)
{
    forms::ownWindow(this, "Obeznik", SAY("Oběžník"), Qt::Tool, art::windowIcon());
    forms::paintBackground(this, kGrey);
    setFont(forms::dialogFont());

    heading_ = forms::label(this, "Label1", {}, Qt::AlignLeft | Qt::AlignTop, forms::arial(forms::FontSize::Caption));
    heading_->setWordWrap(true);
    rules_ = forms::label(this, "Label2", {}, Qt::AlignLeft | Qt::AlignTop, forms::dialogFont());
    rules_->setWordWrap(true);
    holds_ = forms::label(this, "Label3", {}, Qt::AlignLeft | Qt::AlignTop, forms::dialogFont());
    holds_->setWordWrap(true);
    // Word wrap leaves a label's width open; the minimum gives all three the same least width to
    // wrap at.
    for (QLabel* text : {heading_, rules_, holds_}) {
        text->setMinimumWidth(forms::px(6480));
        text->setContentsMargins(0, 0, 0, forms::px(30));
    }
    auto* ok = forms::make<QPushButton>(this, "Command1", QStringLiteral("OK"));
    ok->setFont(forms::dialogFont());
    // The button never takes the focus, so key presses reach the window's own keyPressEvent().
    ok->setFocusPolicy(Qt::NoFocus);
    ok->setMinimumSize(forms::px(1455), forms::px(375));
    QObject::connect(ok, &QPushButton::clicked, this, [this] { hide(); });

    auto* button = new QHBoxLayout;
    button->addStretch();
    button->addWidget(ok);
    button->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(forms::px(240), forms::px(120), forms::px(240), forms::px(180));
    column->setSpacing(forms::px(180));
    column->addWidget(heading_);
    column->addWidget(rules_);
    column->addWidget(holds_);
    column->addLayout(button);
    // The window follows the layout's size, growing or shrinking with the number and length of the
    // rules.
    column->setSizeConstraint(QLayout::SetFixedSize);
    forms::keepOver(*this, *mainWindow_);
}

void BulletinWindow::showBulletin()
{
    const career::Bulletin bulletin = game_.bulletin();
    heading_->setText(SAY("Oběžník na %1").arg(forms::say(core::dateWords(bulletin.day))));
    QStringList rules;
    // Two rules A and B become "• A", an empty line, "• B"; join() puts the gap only between
    // rules, so none trails after the last.
    for (const career::BulletinRule& rule : bulletin.rules)
        rules << QStringLiteral("• ") + forms::say(career::ruleText(rule));
    rules_->setText(rules.join(QStringLiteral("\n\n")));
    const QString level = forms::say(career::levelName(game_.level()));
    holds_->setText(game_.bulletinHolds()
                        ? SAY("Na úrovni %1 oběžník platí: jízdenky posuzujte i podle něj.").arg(level)
                        : SAY("Na úrovni %1 oběžník neplatí; platí od úrovně Průvodčí.").arg(level));
    // Lays out the new texts at once, so the window already has its new size when showOver()
    // brings it up.
    layout()->activate();
    forms::showOver(*this, *mainWindow_);
}

QString BulletinWindow::text() const
{
    // Before the first showBulletin() the labels are empty and this gives just the two line
    // breaks.
    return heading_->text() + QLatin1Char('\n') + rules_->text() + QLatin1Char('\n') + holds_->text();
}

void BulletinWindow::keyPressEvent(QKeyEvent* e)
{
    if (forms::answersOk(*e))
        hide();
    else
        QWidget::keyPressEvent(e);
}

} // namespace routes
