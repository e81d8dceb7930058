/*
 * Lays out a question with two buttons and reports just one of the answers: the callback given to
 * the constructor runs only when the closing button is clicked, and the other ways out merely hide
 * the window. Because the window is hidden and not deleted, ask() can show the same object again.
 * It has no Qt parent, so its creator owns it, and the main window passed in must outlive it.
 */
#include "shell/quit_question.h"

#include "forms/say.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "assets/art.h"
#include "forms/form_widgets.h"
#include "forms/window_place.h"

TEXT_CONTEXT("shell::QuitQuestion");

namespace shell {

QuitQuestion::QuitQuestion(QWidget* mainWindow, std::function<void()> quit) : QWidget(nullptr), mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("ZavritHru"));
    setWindowTitle(SAY("Zavřít hru?"));
    setWindowIcon(art::windowIcon());
    // CustomizeWindowHint drops the default decorations, so only the title and the close box named
    // here are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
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
    auto* goOn = forms::make<QPushButton>(this, "Pokracovat", SAY("Pokračovat v jízdě"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {close, goOn}) {
        b->setFont(forms::dialogFont());
        b->setMinimumSize(forms::px(1455), forms::px(375));
        buttons->addWidget(b);
    }
    buttons->addStretch();
    goOn->setDefault(true);
    // The focus starts on the harmless answer, so a stray press of the space bar goes on with the
    // ride.
    goOn->setFocus();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(forms::px(240), forms::px(180), forms::px(240), forms::px(180));
    column->setSpacing(forms::px(240));
    column->addWidget(question);
    column->addLayout(buttons);
    // The window takes its size from the layout and cannot be resized, so a longer translation
    // widens or heightens it by itself.
    column->setSizeConstraint(QLayout::SetFixedSize);

    // The callback is moved into the lambda and lives as long as the connection. The question
    // hides first, so it is off the screen before quit() starts closing things.
    connect(close, &QPushButton::clicked, this, [this, quit = std::move(quit)] {
        hide();
        quit();
    });
    connect(goOn, &QPushButton::clicked, this, [this] { hide(); });

    forms::keepOver(*this, *mainWindow_);
}

void QuitQuestion::ask() { forms::showOver(*this, *mainWindow_); }

void QuitQuestion::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        hide();
    else
        QWidget::keyPressEvent(e);
}

} // namespace shell
