/*
 * Brings key texts into one fixed spelling and keeps a table that gives each action one such key.
 * Both assign() and readStored() pass their text through keptKey(), which uses split() and
 * baseKeyTaken(), so the same key is always the same string and plain comparison finds a clash. An
 * action's enum value is the index into the fixed rows as well as the kept keys, so the enum,
 * kRows and kKeyActions must stay in the same order. stored() gives only what differs from the
 * defaults, and readStored() lays that over fresh defaults.
 */
#include "play/key_map.h"

#include <algorithm>
#include <set>
#include <vector>

TEXT_CONTEXT("play::KeyMap");

namespace play {

namespace {

// The word is what stored() writes and readStored() looks up, so a saved key is dropped if its
// word changes here. The key must already be spelled as keptKey() would spell it and differ from
// every other row's, because restoreDefaults() copies it unchecked.
struct ActionRow {
    KeyAction action;
    const char* word;
    const char* name;
    const char* key;
};

// clang-format off
const ActionRow kRows[] = {
    {KeyAction::WalkFront, "walk_front", PLAYER_TEXT_NOOP("Jít k čelu vozu"), "Left"},
    {KeyAction::WalkRear, "walk_rear", PLAYER_TEXT_NOOP("Jít ke konci vozu"), "Right"},
    {KeyAction::NextWaiting, "next_waiting", PLAYER_TEXT_NOOP("K nejbližšímu čekajícímu cestujícímu"), "W"},
    {KeyAction::OpenPassenger, "open_passenger",
     PLAYER_TEXT_NOOP("Otevřít jízdenku nebo prodej cestujícího u průvodčího"), "O"},
    {KeyAction::JudgeValid, "judge_valid", PLAYER_TEXT_NOOP("Jízdenka platná"), "P"},
    {KeyAction::JudgeInvalid, "judge_invalid", PLAYER_TEXT_NOOP("Jízdenka neplatná"), "N"},
    {KeyAction::Sell, "sell", PLAYER_TEXT_NOOP("Prodat psanou jízdenku"), "Return"},
    {KeyAction::Duty, "duty", PLAYER_TEXT_NOOP("Tlačítko povinností"), "Space"},
    {KeyAction::FastTime, "fast_time", PLAYER_TEXT_NOOP("Zrychlit čas"), "Z"},
    {KeyAction::Pause, "pause", PLAYER_TEXT_NOOP("Pauza a pokračování"), "Pause"},
    {KeyAction::EndRide, "end_ride", PLAYER_TEXT_NOOP("Skončit jízdu"), "Ctrl+K"},
    {KeyAction::Settings, "settings", PLAYER_TEXT_NOOP("Nastavení"), "F2"},
    {KeyAction::Journal, "journal", PLAYER_TEXT_NOOP("Deník jízd"), "F3"},
    {KeyAction::Guide, "guide", PLAYER_TEXT_NOOP("Návod ke hře"), "F1"},
    {KeyAction::Mute, "mute", PLAYER_TEXT_NOOP("Zvuk vypnout a zapnout"), "M"},
};
// clang-format on

const ActionRow& row(KeyAction a) { return kRows[static_cast<std::size_t>(a)]; }

std::size_t index(KeyAction a) { return static_cast<std::size_t>(a); }

// The keys an action may have besides letters, digits and F1 .. F12, by
// Qt's portable names.
const std::set<std::string> kNamedKeys = {
    "Left",  "Right", "Up", "Down", "Space", "Return", "Home", "End", "PgUp", "PgDown", "Ins", "Del", "Backspace",
    "Pause", ",",     ".",  "/",    ";",     "'",      "[",    "]",   "-",    "=",      "`",   "\\",
};
// Modifiers in the order Qt writes them.
const std::vector<std::string> kModifiers = {"Meta", "Ctrl", "Alt", "Shift"};

// Case matters: "W" is accepted, "w" is not.
bool baseKeyTaken(const std::string& base)
{
    if (base.size() == 1 && ((base[0] >= 'A' && base[0] <= 'Z') || (base[0] >= '0' && base[0] <= '9')))
        return true;
    if (base.size() >= 2 && base.size() <= 3 && base[0] == 'F'
        && std::all_of(base.begin() + 1, base.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // Only one or two digits can follow the F here, so std::stoi cannot throw. "F12" gives 12
        // and passes, "F13" is out of range, and "F01" fails on its leading zero, which would be a
        // second spelling of F1.
        const int n = std::stoi(base.substr(1));
        return n >= 1 && n <= 12 && base[1] != '0';
    }
    return kNamedKeys.count(base) > 0;
}

// keptKey() would refuse these names too, as kNamedKeys has none of them; the separate test is
// what lets assign() answer Reserved instead of NotAKey.
bool reservedBase(const std::string& base)
{
    return base == "Esc" || base == "Escape" || base == "Tab" || base == "Backtab";
}

// The base key and modifiers of a key's text; the base is what follows the
// last '+' that is not the key itself.
bool split(const std::string& text, std::set<std::string>& modifiers, std::string& base)
{
    std::size_t from = 0;
    while (true) {
        const std::size_t plus = text.find('+', from);
        // A '+' at the very end belongs to the base. For "Ctrl++" the first '+' at 4 ends the
        // modifier, the search goes on from 5, and the '+' found there is last, so the base is
        // "+". Empty text gives an empty base and fails.
        if (plus == std::string::npos || plus + 1 >= text.size()) {
            base = text.substr(from);
            return !base.empty();
        }
        const std::string modifier = text.substr(from, plus - from);
        // insert() reports a modifier met before, so "Ctrl+Ctrl+K" fails, as does "+K" with its
        // empty modifier. The set may be partly filled by then, so callers read the results only
        // after true.
        if (std::find(kModifiers.begin(), kModifiers.end(), modifier) == kModifiers.end()
            || !modifiers.insert(modifier).second)
            return false;
        from = plus + 1;
    }
}

// Modifiers make no difference: "Ctrl+Tab" is as reserved as "Tab". Text that split() cannot read
// is not reserved.
bool isReserved(const std::string& text)
{
    std::set<std::string> modifiers;
    std::string base;
    return split(text, modifiers, base) && reservedBase(base);
}

} // namespace

const char* actionWord(KeyAction a) { return row(a).word; }

std::optional<KeyAction> actionFromWord(const std::string& word)
{
    for (const ActionRow& r : kRows) {
        if (word == r.word)
            return r.action;
    }
    return std::nullopt;
}

const char* actionName(KeyAction a) { return row(a).name; }

std::string defaultKey(KeyAction a) { return row(a).key; }

std::optional<std::string> keptKey(const std::string& text)
{
    std::set<std::string> modifiers;
    std::string base;
    if (!split(text, modifiers, base) || !baseKeyTaken(base))
        return std::nullopt;
    std::string kept;
    // Walking the fixed list rather than the text puts the modifiers in one order: "Shift+Ctrl+K"
    // comes out as "Ctrl+Shift+K".
    for (const std::string& m : kModifiers) {
        if (modifiers.count(m))
            kept += m + "+";
    }
    return kept + base;
}

KeyMap::KeyMap() { restoreDefaults(); }

const std::string& KeyMap::key(KeyAction a) const { return keys_[index(a)]; }

std::optional<KeyAction> KeyMap::actionOf(const std::string& key) const
{
    // The comparison is exact, so a key spelled any other way than keptKey() spells it finds
    // nothing.
    for (KeyAction a : kKeyActions) {
        if (keys_[index(a)] == key)
            return a;
    }
    return std::nullopt;
}

KeyRefusal KeyMap::assign(KeyAction a, const std::string& key)
{
    // This has to come before keptKey(), which would turn Esc and Tab into NotAKey and give the
    // player the wrong sentence.
    if (isReserved(key))
        return KeyRefusal::Reserved;
    const std::optional<std::string> kept = keptKey(key);
    if (!kept)
        return KeyRefusal::NotAKey;
    // With the defaults, "P" for NextWaiting is refused because JudgeValid has it, while "P" for
    // JudgeValid itself passes and rewrites the same text.
    if (const auto other = actionOf(*kept); other && *other != a)
        return KeyRefusal::Taken;
    keys_[index(a)] = *kept;
    return KeyRefusal::None;
}

core::PlayerText KeyMap::refusalText(KeyRefusal refusal, const std::string& keyShown,
                                     std::optional<KeyAction> holder) const
{
    switch (refusal) {
        case KeyRefusal::None: return {};
        case KeyRefusal::NotAKey:
            return PLAYER_TEXT("Klávesu %1 hra nepřijme. Zvolte písmeno, číslici, šipku nebo klávesu F1 až F12.")
                .with({keyShown});
        case KeyRefusal::Reserved:
            return PLAYER_TEXT("Klávesa %1 patří všem oknům (Esc vrací a zavírá, Tab přechází na další pole). "
                               "Zvolte jinou.")
                .with({keyShown});
        case KeyRefusal::Taken:
            // The action's name goes in as a text with its own context, so it can be translated
            // too; without a holder it is empty.
            return PLAYER_TEXT("Klávesa %1 už patří akci „%2“. Zvolte jinou, nebo nejdřív změňte tu.")
                .with({keyShown})
                .withWords({core::PlayerText(kTextContextOfThisFile, holder ? actionName(*holder) : "")});
    }
    return {};
}

void KeyMap::restoreDefaults()
{
    for (KeyAction a : kKeyActions)
        keys_[index(a)] = defaultKey(a);
}

bool KeyMap::atDefaults() const { return *this == KeyMap(); }

std::map<std::string, std::string> KeyMap::stored() const
{
    std::map<std::string, std::string> out;
    for (KeyAction a : kKeyActions) {
        // An action left out here reads back as whatever its default is at that time.
        if (key(a) != defaultKey(a))
            out[actionWord(a)] = key(a);
    }
    return out;
}

void KeyMap::readStored(const std::map<std::string, std::string>& stored)
{
    restoreDefaults();
    std::array<bool, kKeyActions.size()> fromStore {};
    for (const auto& [word, text] : stored) {
        const auto a = actionFromWord(word);
        const auto kept = keptKey(text);
        // A bad entry is skipped alone and its action keeps the default; the other entries still
        // count.
        if (!a || !kept || isReserved(text))
            continue;
        keys_[index(*a)] = *kept;
        fromStore[index(*a)] = true;
    }
    const auto shared = [this](std::size_t i) { return std::count(keys_.begin(), keys_.end(), keys_[i]) > 1; };
    // A stored key that two actions would share goes; its action keeps
    // its default.
    std::array<bool, kKeyActions.size()> clash {};
    // All clashes are marked before any key is put back. If two stored entries both ask for "A",
    // resetting the first at once would make the second look unshared. Two actions that swapped
    // their default keys share nothing and keep the swap.
    for (std::size_t i = 0; i < keys_.size(); ++i)
        clash[i] = fromStore[i] && shared(i);
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (clash[i])
            keys_[i] = defaultKey(kKeyActions[i]);
    }
    // Putting defaults back can cause a new clash: if walk_front and walk_rear both ask for "A"
    // and next_waiting has "Left", walk_front returns to "Left" and meets it. The defaults all
    // differ, so restoring them all ends any clash.
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (shared(i)) {
            restoreDefaults();
            return;
        }
    }
}

} // namespace play
