#include "windows/message/message_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "assets/art.h"
#include "windows/forms/form_widgets.h"
#include "windows/forms/window_place.h"
#include "windows/forms/say_player_text.h"
#include "play/game.h"

TEXT_CONTEXT("shell::Chyba");

namespace shell {

using namespace forms;

MessageWindow::MessageWindow(play::Game& game, QWidget* mainWindow, std::function<const QWidget*()> lookingAt,
                             std::function<void()> changed)
    : QWidget(nullptr),
      game_(game),
      mainWindow_(mainWindow),
      lookingAt_(std::move(lookingAt)),
      changed_(std::move(changed))
{
    ownWindow(this, "Chyba", SAY("Zpráva"), Qt::Tool, art::windowIcon());
    setFixedSize(px(6150), px(2295));
    paintBackground(this, QColor(192, 192, 192));

    text_ = label(this, "Label1", {}, Qt::AlignHCenter | Qt::AlignTop, arial(FontSize::Caption));
    text_->setWordWrap(true);
    place(text_, 120, 120, 5895, 1215);
    auto* command1 = make<QPushButton>(this, "Command1", QStringLiteral("OK"));
    command1->setFont(dialogFont());
    command1->setDefault(true);
    place(command1, 2280, 1560, 1455, 495);
    connect(command1, &QPushButton::clicked, this, [this] { ok(); });

    // Kept in front of the main window, which takes no input while the
    // dialog is shown, yet keeps its look; the Timers window stays usable.
    setWindowModality(Qt::WindowModal);
}

void MessageWindow::ok()
{
    game_.acknowledgeMessage();
    changed_();
}

void MessageWindow::refresh()
{
    text_->setText(forms::say(game_.messages().text()));
    if (game_.messages().shown() != isVisible()) {
        // A list open under it (the sale's station completer) goes, or it
        // would float over the message and take its keys.
        if (game_.messages().shown())
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        // The main window has its own window by the first message, not yet
        // when this one is made beside it.
        forms::keepOver(*this, *mainWindow_);
        // Each message comes up where the player looks, wherever the last
        // one was moved to.
        const QWidget* part = lookingAt_ ? lookingAt_() : nullptr;
        if (game_.messages().shown())
            forms::placeOver(*this, *mainWindow_, part ? *part : *mainWindow_);
        setVisible(game_.messages().shown());
        // Shown, its frame is known (where the window system says at once):
        // placed again by it, the window's own middle stands on the part's.
        if (game_.messages().shown())
            forms::placeOver(*this, *mainWindow_, part ? *part : *mainWindow_);
        // Brought to the front so that Enter and Escape reach it.
        if (game_.messages().shown() && QGuiApplication::platformName() != QLatin1String("offscreen")) {
            raise();
            activateWindow();
        } else if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            // Closed, it hands the keys back to the game (where no window
            // manager does).
            mainWindow_->activateWindow();
        }
    }
}

void MessageWindow::closeEvent(QCloseEvent* e)
{
    // The close box is OK; the window itself stays for the next message.
    e->ignore();
    if (game_.messages().shown())
        ok();
}

void MessageWindow::keyPressEvent(QKeyEvent* e)
{
    if (answersOk(*e))
        ok();
    else
        QWidget::keyPressEvent(e);
}

} // namespace shell
