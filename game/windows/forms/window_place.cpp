#include "windows/forms/window_place.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWindow>
#include <QWidget>
#include <algorithm>

namespace forms {

namespace {
// Moves at so that it lies inside room, where it fits.
void keepInside(QRect& at, const QRect& room)
{
    at.moveLeft(std::clamp(at.left(), room.left(), std::max(room.left(), room.right() + 1 - at.width())));
    at.moveTop(std::clamp(at.top(), room.top(), std::max(room.top(), room.bottom() + 1 - at.height())));
}
} // namespace

void placeOver(QWidget& window, const QWidget& mainWindow, const QWidget& part)
{
    const QScreen* screen = mainWindow.screen() ? mainWindow.screen() : QGuiApplication::primaryScreen();
    // The window's frame is not known before it is first shown: a tool
    // window's is smaller than the main window's, so none is assumed, and
    // the frame's title bar, where there is one, stands above the centre.
    const QSize frame = window.isVisible() ? window.frameGeometry().size() - window.geometry().size() : QSize();
    QRect at(QPoint(), window.size() + frame);
    at.moveCenter(part.mapToGlobal(part.rect().center()));
    keepInside(at, mainWindow.geometry());
    if (screen)
        keepInside(at, screen->availableGeometry());
    window.move(at.topLeft());
}

void placeOver(QWidget& window, const QWidget& mainWindow)
{
    // A window laid out by a layout has its size only once the layout has
    // run, which showing it does: run it now, so it is centred by its size.
    if (!window.isVisible() && window.layout())
        window.layout()->activate();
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
    if (room.isValid())
        keepInside(at, room);
    window.move(at.topLeft());
}

void keepOver(QWidget& window, const QWidget& mainWindow)
{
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
