/*
 * Sizes, places and raises a secondary window relative to the main one. Sums are done on outer
 * sizes, content plus frame, because QWidget::move() places the frame while resize() sets the
 * content.
 */
#include "forms/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QWidget>
#include <algorithm>

namespace forms {

void placeOver(QWidget& window, const QWidget& mainWindow)
{
    const QScreen* screen = mainWindow.screen() ? mainWindow.screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    // The window manager's frame is not known before the window is shown:
    // keep the difference the main window has, title bar and borders.
    const QSize frame = mainWindow.frameGeometry().size() - mainWindow.geometry().size();
    QSize size = window.size();
    if (room.isValid()) {
        size = size.boundedTo(room.size() - frame);
        if (size != window.size())
            window.resize(size);
    }
    QRect at(QPoint(), size + frame);
    at.moveCenter(mainWindow.frameGeometry().center());
    if (room.isValid()) {
        // QRect::right() is left + width - 1, hence the + 1: a window 400 wide in a room from 0 to
        // 1919 starts at 1520 at most. std::max keeps clamp's bounds in order when the window is
        // wider than the room.
        at.moveLeft(std::clamp(at.left(), room.left(), std::max(room.left(), room.right() + 1 - at.width())));
        at.moveTop(std::clamp(at.top(), room.top(), std::max(room.top(), room.bottom() + 1 - at.height())));
    }
    window.move(at.topLeft());
}

void keepOver(QWidget& window, const QWidget& mainWindow)
{
    // Forces the native window into being; windowHandle() may be null before that.
    window.winId();
    QWindow* own = window.windowHandle();
    QWindow* main = mainWindow.windowHandle();
    if (own && main && own->transientParent() != main)
        own->setTransientParent(main);
}

void showOver(QWidget& window, const QWidget& mainWindow)
{
    if (!window.isVisible())
        placeOver(window, mainWindow);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace forms
