#pragma once

#include "core/player_text.h"
#include "forms/say.h"

namespace forms {

// A sentence of the rules in the player's language: its source looked up,
// the count choosing the form, the arguments (and the words among them) put in, and the sentences
// after it.
inline QString say(const core::PlayerText& text)
{
    if (text.empty())
        return {};
    QString out = QCoreApplication::translate(text.context, text.source, nullptr,
                                              text.n ? static_cast<int>(*text.n) : -1);
    for (const std::string& arg : text.args)
        out = out.arg(QString::fromStdString(arg));
    for (const core::PlayerText& word : text.words)
        out = out.arg(say(word));
    for (const core::PlayerText& next : text.then)
        out += QLatin1Char(' ') + say(next);
    return out;
}

} // namespace forms
