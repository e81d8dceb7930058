/*
 * Puts a text's count, arguments and words into its source without translating, and compares texts
 * by content.
 */
#include "core/player_text.h"

#include <cstring>

namespace core {

namespace {

bool same(const char* a, const char* b)
{
    // strcmp() must not get a null pointer; null equals only null.
    if (a == nullptr || b == nullptr)
        return a == b;
    return std::strcmp(a, b) == 0;
}

} // namespace

std::string PlayerText::filled() const
{
    if (empty())
        return {};
    std::string out;
    for (const char* c = source; *c != '\0'; ++c) {
        // Without a count, %n stays in the text as written.
        if (*c == '%' && c[1] == 'n' && n) {
            out += std::to_string(*n);
            ++c;
        } else if (*c == '%' && c[1] >= '1' && c[1] <= '9') {
            // With two args and one word, %2 takes args[1], %3 takes words[0] and %4 stays as
            // written. Inserted text is not scanned for placeholders again.
            const auto i = static_cast<std::size_t>(c[1] - '1');
            if (i < args.size())
                out += args[i];
            else if (i - args.size() < words.size())
                out += words[i - args.size()].filled();
            else
                out += std::string(c, 2);
            ++c;
        } else {
            out += *c;
        }
    }
    for (const PlayerText& next : then)
        out += " " + next.filled();
    return out;
}

bool operator==(const PlayerText& a, const PlayerText& b)
{
    return same(a.context, b.context) && same(a.source, b.source) && a.args == b.args && a.n == b.n
        && a.words == b.words && a.then == b.then;
}

} // namespace core
