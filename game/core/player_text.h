#pragma once

#include <optional>
#include <string>
#include <vector>

// A text the player reads, as the rules hand it to the windows: a
// core::PlayerText of the Czech literal, filed under its context. Qt's
// lupdate, told to read PLAYER_TEXT as QT_TRANSLATE_NOOP, files the literal
// under that context for the translators, and the windows look it up by the
// same context when they show it (forms::say). Arguments follow the text:
// PLAYER_TEXT("play::Card", "Do %1").with({station}).
#define PLAYER_TEXT(context, text) ::core::PlayerText(context, text)
// The same for a text with %n, whose words change with the number: lupdate
// (reading it as QT_TRANSLATE_N_NOOP) asks each language for its plural
// forms, Czech too ("1 bod", "2 body", "5 bodů"). The count follows:
// PLAYER_TEXT_N(...).count(n).
#define PLAYER_TEXT_N(context, text) ::core::PlayerText(context, text)
// Only the Czech literal, for a table or a record that keeps the source and
// whose window translates it by the same context.
#define PLAYER_TEXT_NOOP(context, text) text

namespace core {

// A whole sentence the rules hand the windows, never glued from pieces: a
// PLAYER_TEXT source in Czech with %1, %2 ... for its arguments (station
// names, times, amounts, which stay as they are) and %n for a count that
// chooses the words' form ("1 bod", "2 body", "5 bodů"). The windows turn it
// into the player's language; sentences that follow it are shown after it,
// a space apart.
struct PlayerText {
    const char* context = nullptr; // nullptr: nothing to say
    const char* source = "";
    std::vector<std::string> args;
    std::optional<long long> n;
    // Arguments that are words of the game themselves (a ticket kind's
    // name), translated too; they take the placeholders after args.
    std::vector<PlayerText> words;
    std::vector<PlayerText> then;

    PlayerText() = default;
    PlayerText(const char* context, const char* source, std::vector<std::string> args = {},
               std::optional<long long> n = std::nullopt)
        : context(context),
          source(source),
          args(std::move(args)),
          n(n)
    { }
    PlayerText(const char* context, const char* source, std::vector<std::string> args, std::vector<PlayerText> words)
        : context(context),
          source(source),
          args(std::move(args)),
          words(std::move(words))
    { }
    // A text someone else has already put in the player's words.
    static PlayerText verbatim(std::string text) { return {"core::PlayerText", "%1", {std::move(text)}}; }

    bool empty() const { return context == nullptr; }
    // The text with its arguments, its count, or its words put in.
    PlayerText with(std::vector<std::string> values) const
    {
        PlayerText t = *this;
        t.args = std::move(values);
        return t;
    }
    PlayerText count(long long value) const
    {
        PlayerText t = *this;
        t.n = value;
        return t;
    }
    PlayerText withWords(std::vector<PlayerText> values) const
    {
        PlayerText t = *this;
        t.words = std::move(values);
        return t;
    }
    // This sentence with another after it.
    PlayerText followedBy(PlayerText next) const
    {
        PlayerText joined = *this;
        if (!next.empty())
            joined.then.push_back(std::move(next));
        return joined;
    }
    // The Czech source with its arguments and count put in, for logs and
    // tests; the windows use the translations, which also choose the
    // plural forms.
    std::string filled() const;

    friend bool operator==(const PlayerText&, const PlayerText&);
};

} // namespace core
