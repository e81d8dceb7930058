#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/text_context.h"

// A text the player reads, as the rules hand it to the windows: a
// core::PlayerText of the Czech literal, filed under the context its file
// declares once with TEXT_CONTEXT (core/text_context.h). The translators
// find it under that context, and the windows look it up by the same
// context when they show it (forms::say). Arguments follow the text:
// PLAYER_TEXT("Do %1").with({station}).
#define PLAYER_TEXT(text) ::core::PlayerText(kTextContextOfThisFile, text)
// The same for a text with %n, whose words change with the number: each
// language is asked for its plural forms, Czech too ("1 bod", "2 body",
// "5 bodů"). The count follows: PLAYER_TEXT_N("...").count(n).
#define PLAYER_TEXT_N(text) ::core::PlayerText(kTextContextOfThisFile, text)
// Only the Czech literal, for a table or a record that keeps the source and
// whose window translates it by the file's context.
#define PLAYER_TEXT_NOOP(text) ::core::textOfThisFile(kTextContextOfThisFile, text)

// The same three for a text that belongs to ANOTHER context than its
// file's, named at the call: a word printed on the ticket
// ("passengers::Printed") or a row of a table whose window shows it under
// the table's context. Use them only for that, and in headers, which
// declare no context of their own.
#define PLAYER_TEXT_IN(context, text) ::core::PlayerText(context, text)
#define PLAYER_TEXT_N_IN(context, text) ::core::PlayerText(context, text)
#define PLAYER_TEXT_NOOP_IN(context, text) text

// Qt's lupdate finds all of them, the first three through a copy of the
// sources in which the build spells out each file's context
// (translations/text_contexts.cmake).

namespace core {

// PLAYER_TEXT_NOOP's literal; naming the file's context makes a file that
// declares none fail to compile, as with the other short forms.
constexpr const char* textOfThisFile(const char* /*context*/, const char* text) { return text; }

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
