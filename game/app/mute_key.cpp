/*
 * Filters the window's events: a press of M calls the toggle and is swallowed, anything else
 * passes on.
 */
#include "app/mute_key.h"

#include <QKeyEvent>
#include <QWidget>

namespace app {

MuteKey::MuteKey(QWidget& window, std::function<void()> toggle) : QObject(&window), toggle_(std::move(toggle))
{
    window.installEventFilter(this);
}

bool MuteKey::eventFilter(QObject*, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(e);
    // Shift+M still counts; Ctrl+M or Alt+M goes on to the window.
    if (key->key() != Qt::Key_M || (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return false;
    toggle_();
    return true;
}

} // namespace app
