/*
 * Asks whether an unfinished ride should really be closed and hands the answer to one of two
 * callbacks. The window is built once and reused: ask() shows it, and an answer hides it before
 * the callback runs. The Zavrit button alone leads to quit; the other button, Esc and the close
 * box all meet in goOn().
 */
#include "windows/main/quit_question.h"

#include "windows/forms/say.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "assets/art.h"
#include "windows/forms/form_widgets.h"
#include "windows/forms/window_place.h"

TEXT_CONTEXT("shell::QuitQuestion");

namespace shell {

// Has no Qt parent, so whoever makes it must also delete it. mainWindow has to outlive it, as
// ask() uses it at each showing.
QuitQuestion::QuitQuestion(QWidget* mainWindow, std::function<void()> quit, std::function<void()> keepRiding)
    : QWidget(nullptr),
      mainWindow_(mainWindow),
      goOn_(std::move(keepRiding))
{
    forms::ownWindow(this, "ZavritHru", SAY("Zavřít hru?"), Qt::Dialog, art::windowIcon());
    setWindowModality(Qt::WindowModal);
    forms::paintBackground(this, QColor(192, 192, 192));
    setFont(forms::dialogFont());

    auto* question = forms::label(this, "Label1",
                                  SAY("Jízda ještě neskončila. Opravdu chcete hru zavřít?\n"
                                      "Jízda zůstane v deníku jízd v každém případě; zavřete-li hru, "
                                      "bude v něm zapsána jako „hra zavřena“."),
                                  Qt::AlignLeft | Qt::AlignTop, forms::dialogFont());
    question->setWordWrap(true);
    question->setMinimumWidth(forms::px(5670));
    question->setContentsMargins(0, 0, 0, forms::px(30));
    auto* close = forms::make<QPushButton>(this, "Zavrit", SAY("Zavřít hru"));
    auto* goOnButton = forms::make<QPushButton>(this, "Pokracovat", SAY("Pokračovat v jízdě"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {close, goOnButton}) {
        b->setFont(forms::dialogFont());
        b->setMinimumSize(forms::px(1455), forms::px(375));
        buttons->addWidget(b);
    }
    buttons->addStretch();
    // With both the default mark and the focus on this button, Enter pressed in haste keeps the
    // ride.
    goOnButton->setDefault(true);
    goOnButton->setFocus();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(forms::px(240), forms::px(180), forms::px(240), forms::px(180));
    column->setSpacing(forms::px(240));
    column->addWidget(question);
    column->addLayout(buttons);
    // The window takes the layout's own size and can't be resized by hand, so longer translated
    // texts widen it.
    column->setSizeConstraint(QLayout::SetFixedSize);

    connect(close, &QPushButton::clicked, this, [this, quit = std::move(quit)] {
        hide();
        quit();
    });
    connect(goOnButton, &QPushButton::clicked, this, [this] { goOn(); });

    forms::keepOver(*this, *mainWindow_);
}

void QuitQuestion::ask() { forms::showOver(*this, *mainWindow_); }

void QuitQuestion::goOn()
{
    hide();
    goOn_();
}

void QuitQuestion::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        goOn();
    else
        QWidget::keyPressEvent(e);
}

void QuitQuestion::closeEvent(QCloseEvent* e)
{
    // Its own close box answers as Esc does: the ride goes on.
    e->ignore();
    // Qt sends a close event to a hidden window too if close() is called on it; without this check
    // keepRiding would then run though nothing was asked.
    if (isVisible())
        goOn();
}

} // namespace shell
