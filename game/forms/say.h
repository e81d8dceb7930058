#pragma once

#include <QCoreApplication>
#include <string>

namespace forms {

// A text the player reads, in the player's language: the Czech source text
// looked up under its context (lupdate reads say() as translate()). With a
// count, %n in the text is the number and chooses the word's form.
inline QString say(const char* context, const char* text, const char* comment = nullptr, int count = -1)
{
    return QCoreApplication::translate(context, text, comment, count);
}

// A Czech text the rules made from a PLAYER_TEXT of the same context.
inline QString say(const char* context, const std::string& text)
{
    return QCoreApplication::translate(context, text.c_str());
}

} // namespace forms
