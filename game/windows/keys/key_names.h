#pragma once

#include <QString>
#include <string>

class QKeyEvent;

namespace play {
class KeyMap;
}

namespace keys {

// The key of a key press as the key map keeps keys ("Left", "Ctrl+K"): the
// keypad's Enter is Return, Shift+Tab is Tab; empty for a modifier alone.
std::string pressedKey(const QKeyEvent& e);

// A key as the player reads it: the arrows as arrows, the space bar and
// Enter by their names in his language.
QString keyShown(const std::string& key);

// The guide's part on the keys, as they are set now: its heading, then a
// line for each action and for the keys that are the same everywhere.
QString guideKeys(const play::KeyMap& keys);

} // namespace keys
