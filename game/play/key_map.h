#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "core/player_text.h"

namespace play {

// Everything a ride asks of the player that a key does, as the keys panel
// ("Klávesy") lists them. Esc (hand a ticket or the sale form back, close a
// window) and Tab (the next field) are the same in every window and cannot
// be given to an action.
enum class KeyAction {
    WalkFront,
    WalkRear,
    NextWaiting,
    OpenPassenger,
    JudgeValid,
    JudgeInvalid,
    Sell,
    Duty,
    FastTime,
    Pause,
    EndRide,
    Settings,
    Journal,
    Guide,
    Mute,
};

inline constexpr std::array kKeyActions = {
    KeyAction::WalkFront,  KeyAction::WalkRear,     KeyAction::NextWaiting, KeyAction::OpenPassenger,
    KeyAction::JudgeValid, KeyAction::JudgeInvalid, KeyAction::Sell,        KeyAction::Duty,
    KeyAction::FastTime,   KeyAction::Pause,        KeyAction::EndRide,     KeyAction::Settings,
    KeyAction::Journal,    KeyAction::Guide,        KeyAction::Mute,
};

// The action's stable word, as the preferences keep it ("walk_front").
const char* actionWord(KeyAction a);
std::optional<KeyAction> actionFromWord(const std::string& word);
// What the action does, in the player's words (the context "play::KeyMap").
const char* actionName(KeyAction a);
// The key an action has until the player gives it another, named as Qt
// names keys in its portable text: "Left", "Space", "W", "Ctrl+K", "F1".
std::string defaultKey(KeyAction a);

// A key as the game keeps it: its base key (a letter, a digit, an arrow, a
// function key, one of a few named keys and signs) after any of Meta, Ctrl,
// Alt and Shift, in that order. Nothing when the text names no key the
// game takes; Esc and Tab are never taken.
std::optional<std::string> keptKey(const std::string& text);

// Why a key was not given to an action.
enum class KeyRefusal {
    None,
    NotAKey, // no key the game takes
    Reserved, // Esc or Tab
    Taken, // another action has it
};

// Which key does which action: every action has one key, and no key does
// two actions.
class KeyMap {
public:
    KeyMap();

    const std::string& key(KeyAction a) const;
    // The action of a key as keptKey() writes it; nothing for a key no
    // action has.
    std::optional<KeyAction> actionOf(const std::string& key) const;

    // Gives the action the key: refused, and nothing changes, where the
    // key is none the game takes or another action has it. Giving an action
    // the key it has is no change and no refusal.
    KeyRefusal assign(KeyAction a, const std::string& key);
    // The action that has the key, when assign() refused it as taken.
    std::optional<KeyAction> holder(const std::string& key) const { return actionOf(key); }
    // The player's sentence for a refusal: key is the key as the window
    // names it to the player.
    core::PlayerText refusalText(KeyRefusal refusal, const std::string& keyShown,
                                 std::optional<KeyAction> holder) const;

    void restoreDefaults();
    bool atDefaults() const;

    // As the preferences keep it: the actions whose key differs from the
    // default, by word.
    std::map<std::string, std::string> stored() const;
    // Reads what stored() gave, beginning from the defaults: an action or a
    // key the game does not know is left out, and so is a key that two
    // actions would have; where even then two would share one, every
    // action has its default key.
    void readStored(const std::map<std::string, std::string>& stored);

    friend bool operator==(const KeyMap&, const KeyMap&) = default;

private:
    std::array<std::string, kKeyActions.size()> keys_;
};

} // namespace play
