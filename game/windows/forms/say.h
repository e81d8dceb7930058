#pragma once

#include <QCoreApplication>
#include <string>

#include "core/text_context.h"
#include "windows/forms/no_break.h"

// A window's own text, in the player's language: the Czech source looked up
// under the context the file declares once with TEXT_CONTEXT
// (core/text_context.h): SAY("Zavřít hru"). Qt's lupdate finds it in a copy
// of the sources where the build has spelled the context out as
// say(context, text) (translations/text_contexts.cmake).
// A text whose words change with a count takes the count after a null
// comment, as Qt's translate() does: SAY("o %n bodů horší", nullptr, n).
#define SAY(text, ...) ::forms::say(kTextContextOfThisFile, text __VA_OPT__(, ) __VA_ARGS__)

namespace forms {

// A text the player reads, in the player's language: the Czech source text
// looked up under the context named at the call (lupdate reads say() as
// translate()). Windows use it for a text of ANOTHER context than their
// file's, which another file or a table keeps (say("passengers::Printed",
// categoryName(...))), and SAY for their own. With a count, %n in the text
// is the number and chooses the word's form. Whatever it says keeps its
// names, prepositions and units on one line (noBreak).
inline QString say(const char* context, const char* text, const char* comment = nullptr, int count = -1)
{
    return noBreak(QCoreApplication::translate(context, text, comment, count));
}

// A Czech text the rules made from a PLAYER_TEXT of the same context.
inline QString say(const char* context, const std::string& text)
{
    return noBreak(QCoreApplication::translate(context, text.c_str()));
}

} // namespace forms
