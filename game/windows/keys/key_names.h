#pragma once

#include <QString>
#include <string>

#include "play/keys_shown.h"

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

// The keys the card's and faster time's lines name, as they are set now:
// as keyShown() names them, the arrows by their signs alone ("←").
play::KeysShown keysShown(const play::KeyMap& keys);

// The guide's prose with the keys it names as they are set now: %1 the
// duty's, %2 and %3 the judgements', %4 and %5 the walk's, %6 the next
// waiting passenger's, %7 the sale's, %8 the pause's, %9 the mute's, %10
// faster time's.
QString guideProse(const QString& text, const play::KeyMap& keys);

// The guide's part on the keys, as they are set now: its heading, then a
// line for each action and for the keys that are the same everywhere.
QString guideKeys(const play::KeyMap& keys);

} // namespace keys
