#pragma once

#include <QStringList>
#include <algorithm>
#include <vector>

#include "core/player_text.h"
#include "windows/forms/say.h"

namespace forms {

// Puts the arguments into a text in one pass, as QString::arg() with several
// arguments does: the lowest-numbered placeholder (%1 ... %99, %L1 too) takes
// the first argument, the next lowest the second, and so on; a placeholder
// without an argument stays. What an argument brings is never read again, so
// a "%2" the player typed into a station's name is shown as typed, not
// replaced by the next argument.
inline QString fillArguments(const QString& text, const QStringList& args)
{
    struct Placeholder {
        qsizetype at;
        qsizetype length;
        int number;
    };
    std::vector<Placeholder> found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('%'))
            continue;
        qsizetype j = i + 1;
        if (j < text.size() && text[j] == QLatin1Char('L'))
            ++j;
        int number = 0;
        qsizetype digits = 0;
        while (j < text.size() && digits < 2 && text[j] >= QLatin1Char('0') && text[j] <= QLatin1Char('9')) {
            number = number * 10 + (text[j].unicode() - u'0');
            ++j;
            ++digits;
        }
        if (digits == 0 || number == 0)
            continue;
        found.push_back({i, j - i, number});
        i = j - 1;
    }
    std::vector<int> numbers;
    for (const Placeholder& p : found)
        numbers.push_back(p.number);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());

    QString out;
    qsizetype from = 0;
    for (const Placeholder& p : found) {
        const auto rank = std::lower_bound(numbers.begin(), numbers.end(), p.number) - numbers.begin();
        if (rank >= args.size())
            continue;
        out += QStringView(text).mid(from, p.at - from);
        out += args[rank];
        from = p.at + p.length;
    }
    out += QStringView(text).mid(from);
    return out;
}

// A sentence of the rules in the player's language: its source looked up,
// the count choosing the form, the arguments (and the words among them) put
// in, and the sentences after it. Its own words and the station names among
// the arguments stay on one line where they must (noBreak); what else an
// argument brings (a name the player typed) stays as it is.
inline QString say(const core::PlayerText& text)
{
    if (text.empty())
        return {};
    const QString sentence = noBreak(
        QCoreApplication::translate(text.context, text.source, nullptr, text.n ? static_cast<int>(*text.n) : -1));
    QStringList args;
    for (const std::string& arg : text.args)
        args << namesWhole(QString::fromStdString(arg));
    for (const core::PlayerText& word : text.words)
        args << say(word);
    QString out = fillArguments(sentence, args);
    for (const core::PlayerText& next : text.then)
        out += QLatin1Char(' ') + say(next);
    return out;
}

} // namespace forms
