#pragma once

#include <optional>
#include <string>
#include <vector>

// Marks a text the player reads where the rules keep it (plain C++, no
// toolkit): it stays the Czech literal, and Qt's lupdate, told to read
// PLAYER_TEXT as QT_TRANSLATE_NOOP, files it under its context for the
// translators. The windows look the text up by the same context when they
// show it (forms::say).
#define PLAYER_TEXT(context, text) text
// The same for a text with %n, whose words change with the number: lupdate
// (reading it as QT_TRANSLATE_N_NOOP) asks each language for its plural
// forms, Czech too ("1 bod", "2 body", "5 bodů").
#define PLAYER_TEXT_N(context, text) text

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
