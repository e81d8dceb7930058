/*
 * Watches one window's events: a key press that the key map gives to Mute calls the toggle and
 * stops here, and everything else passes on.
 */
#include "app/mute_key.h"

#include <QKeyEvent>
#include <QWidget>

#include "play/key_map.h"
#include "windows/keys/key_names.h"

namespace app {

MuteKey::MuteKey(QWidget& window, const play::KeyMap& keys, std::function<void()> toggle)
    : QObject(&window),
      keys_(keys),
      toggle_(std::move(toggle))
{
    window.installEventFilter(this);
}

bool MuteKey::eventFilter(QObject*, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(e);
    // The map is asked at each press.
    if (keys_.actionOf(keys::pressedKey(*key)) != play::KeyAction::Mute)
        return false;
    toggle_();
    return true;
}

} // namespace app
