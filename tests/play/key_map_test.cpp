// Which key does which action: every action has one key, no key does two,
// Esc and Tab stay every window's, and what the preferences kept reads
// back only as a map the game can play with.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "play/key_map.h"

namespace {

using play::KeyAction;
using play::KeyMap;
using play::KeyRefusal;

TEST(KeyMap, DefaultsGiveEveryActionAKeyOfItsOwn)
{
    const KeyMap keys;
    std::set<std::string> seen;
    std::set<std::string> words;
    for (KeyAction a : play::kKeyActions) {
        EXPECT_EQ(keys.key(a), play::defaultKey(a));
        EXPECT_TRUE(play::keptKey(keys.key(a))) << keys.key(a) << " is a key the game takes";
        EXPECT_TRUE(seen.insert(keys.key(a)).second) << keys.key(a) << " does two actions";
        EXPECT_TRUE(words.insert(play::actionWord(a)).second);
        EXPECT_EQ(play::actionFromWord(play::actionWord(a)), a);
        EXPECT_EQ(keys.actionOf(keys.key(a)), a);
    }
    EXPECT_TRUE(keys.atDefaults());
    EXPECT_TRUE(keys.stored().empty());
    // The keys the game had before they could be changed.
    EXPECT_EQ(keys.key(KeyAction::WalkFront), "Left");
    EXPECT_EQ(keys.key(KeyAction::WalkRear), "Right");
    EXPECT_EQ(keys.key(KeyAction::Duty), "Space");
    EXPECT_EQ(keys.key(KeyAction::NextWaiting), "W");
    EXPECT_EQ(keys.key(KeyAction::JudgeValid), "P");
    EXPECT_EQ(keys.key(KeyAction::JudgeInvalid), "N");
    EXPECT_EQ(keys.key(KeyAction::Sell), "Return");
    EXPECT_EQ(keys.key(KeyAction::FastTime), "Z");
    EXPECT_EQ(keys.key(KeyAction::Pause), "Pause");
    EXPECT_EQ(keys.key(KeyAction::Mute), "M");
}

TEST(KeyMap, KeptKeysAreWrittenAsQtWritesThem)
{
    const struct {
        const char* text;
        const char* kept; // nullptr: no key the game takes
    } cases[] = {
        {"A", "A"},
        {"7", "7"},
        {"F12", "F12"},
        {"PgDown", "PgDown"},
        {",", ","},
        {"Shift+Ctrl+K", "Ctrl+Shift+K"},
        {"Alt+Meta+F1", "Meta+Alt+F1"},
        {"F13", nullptr},
        {"F0", nullptr},
        {"F01", nullptr},
        {"a", nullptr},
        {"", nullptr},
        {"Ctrl+", nullptr},
        {"Ctrl+Ctrl+K", nullptr},
        {"Hyper+K", nullptr},
        {"Shift++", nullptr},
        {"Escape", nullptr},
        {"Tab", nullptr},
        {"Ě", nullptr},
        {"Left Right", nullptr},
    };
    for (const auto& c : cases) {
        const auto kept = play::keptKey(c.text);
        if (c.kept) {
            EXPECT_EQ(kept, std::optional<std::string>(c.kept)) << c.text;
        } else {
            EXPECT_FALSE(kept) << c.text;
        }
    }
}

TEST(KeyMap, AKeyChangesOnlyWhereNoOtherActionHasIt)
{
    const struct {
        const char* what;
        KeyAction action;
        const char* key;
        KeyRefusal refusal;
        const char* keyAfter;
    } cases[] = {
        {"a free letter", KeyAction::Duty, "D", KeyRefusal::None, "D"},
        {"with modifiers, as Qt writes them", KeyAction::Pause, "Shift+Ctrl+P", KeyRefusal::None, "Ctrl+Shift+P"},
        {"the key it has", KeyAction::Duty, "Space", KeyRefusal::None, "Space"},
        {"the walk's key for the duty", KeyAction::Duty, "Left", KeyRefusal::Taken, "Space"},
        {"the mute's key for the journal", KeyAction::Journal, "M", KeyRefusal::Taken, "F3"},
        {"Esc", KeyAction::Sell, "Escape", KeyRefusal::Reserved, "Return"},
        {"Esc with a modifier", KeyAction::Sell, "Ctrl+Escape", KeyRefusal::Reserved, "Return"},
        {"Tab", KeyAction::Guide, "Tab", KeyRefusal::Reserved, "F1"},
        {"Shift+Tab", KeyAction::Guide, "Shift+Backtab", KeyRefusal::Reserved, "F1"},
        {"no key", KeyAction::Guide, "", KeyRefusal::NotAKey, "F1"},
        {"a key the game does not take", KeyAction::Guide, "Menu", KeyRefusal::NotAKey, "F1"},
    };
    for (const auto& c : cases) {
        KeyMap keys;
        EXPECT_EQ(keys.assign(c.action, c.key), c.refusal) << c.what;
        EXPECT_EQ(keys.key(c.action), c.keyAfter) << c.what;
        if (c.refusal != KeyRefusal::None) {
            EXPECT_TRUE(keys.atDefaults()) << c.what << ": a refused key changes nothing";
        }
    }
}

TEST(KeyMap, ARefusalSaysWhichActionHasTheKey)
{
    KeyMap keys;
    ASSERT_EQ(keys.assign(KeyAction::Duty, "Left"), KeyRefusal::Taken);
    const core::PlayerText line = keys.refusalText(KeyRefusal::Taken, "←", keys.holder("Left"));
    EXPECT_EQ(line.filled(), "Klávesa ← už patří akci „Jít k čelu vozu“. Zvolte jinou, nebo nejdřív změňte tu.");
    EXPECT_TRUE(keys.refusalText(KeyRefusal::None, "D", std::nullopt).empty());
    EXPECT_FALSE(keys.refusalText(KeyRefusal::Reserved, "Esc", std::nullopt).empty());
    EXPECT_FALSE(keys.refusalText(KeyRefusal::NotAKey, "Menu", std::nullopt).empty());
}

TEST(KeyMap, KeysSwapThroughAFreeKeyAndTheDefaultsComeBack)
{
    KeyMap keys;
    ASSERT_EQ(keys.assign(KeyAction::WalkFront, "A"), KeyRefusal::None);
    ASSERT_EQ(keys.assign(KeyAction::WalkRear, "Left"), KeyRefusal::None);
    ASSERT_EQ(keys.assign(KeyAction::WalkFront, "Right"), KeyRefusal::None);
    EXPECT_EQ(keys.actionOf("Left"), KeyAction::WalkRear);
    EXPECT_EQ(keys.actionOf("Right"), KeyAction::WalkFront);
    EXPECT_FALSE(keys.actionOf("A"));
    EXPECT_FALSE(keys.atDefaults());
    keys.restoreDefaults();
    EXPECT_TRUE(keys.atDefaults());
    EXPECT_EQ(keys.actionOf("Left"), KeyAction::WalkFront);
}

TEST(KeyMap, StoredKeysReadBack)
{
    KeyMap keys;
    keys.assign(KeyAction::Duty, "D");
    keys.assign(KeyAction::WalkFront, "A");
    keys.assign(KeyAction::WalkRear, "Left");
    const std::map<std::string, std::string> stored = keys.stored();
    EXPECT_EQ(stored, (std::map<std::string, std::string> {{"duty", "D"}, {"walk_front", "A"}, {"walk_rear", "Left"}}));
    KeyMap read;
    read.readStored(stored);
    EXPECT_EQ(read, keys);
    read.readStored({});
    EXPECT_TRUE(read.atDefaults()) << "nothing stored reads as the defaults";
}

TEST(KeyMap, BadStoredValuesAreLeftOut)
{
    using Stored = std::map<std::string, std::string>;
    const struct {
        const char* what;
        Stored stored;
        Stored read; // what stored() gives after reading
    } cases[] = {
        {"an action the game does not know", {{"fly", "F"}, {"duty", "D"}}, {{"duty", "D"}}},
        {"no key", {{"duty", "nonsense"}, {"pause", "X"}}, {{"pause", "X"}}},
        {"Esc", {{"duty", "Escape"}}, {}},
        {"Tab", {{"sell", "Tab"}}, {}},
        {"written in another order", {{"pause", "Shift+Ctrl+P"}}, {{"pause", "Ctrl+Shift+P"}}},
        {"one key for two actions", {{"duty", "D"}, {"pause", "D"}, {"mute", "X"}}, {{"mute", "X"}}},
        {"another's default key", {{"duty", "Left"}, {"mute", "X"}}, {{"mute", "X"}}},
        {"keys swapped",
         {{"walk_front", "Right"}, {"walk_rear", "Left"}},
         {{"walk_front", "Right"}, {"walk_rear", "Left"}}},
        {"a default taken by a key that clashes only then",
         {{"walk_front", "Right"}, {"walk_rear", "Right"}, {"duty", "Left"}},
         {}},
    };
    for (const auto& c : cases) {
        KeyMap keys;
        keys.readStored(c.stored);
        EXPECT_EQ(keys.stored(), c.read) << c.what;
        std::set<std::string> seen;
        for (KeyAction a : play::kKeyActions)
            EXPECT_TRUE(seen.insert(keys.key(a)).second) << c.what << ": " << keys.key(a) << " does two actions";
    }
}

} // namespace
