/*
 * Expands a timetable name word by word. The name is split at whitespace, abbreviations written in
 * two parts are joined, and each word is then replaced from a fixed table or by its position and
 * the word after it. Words that match no rule pass through unchanged.
 */
#include "sound/spoken_names.h"

#include <array>
#include <sstream>
#include <vector>

namespace sound {

namespace {

struct Abbreviation {
    const char* written;
    const char* spoken;
};

// Abbreviations that mean one thing wherever they stand.
constexpr std::array kFixed = {
    Abbreviation {"hl.n.", "hlavní nádraží"}, Abbreviation {"dol.n.", "dolní nádraží"},
    Abbreviation {"hor.n.", "horní nádraží"}, Abbreviation {"os.n.", "osobní nádraží"},
    Abbreviation {"zast.", "zastávka"},       Abbreviation {"žst.", "železniční stanice"},
};

// Whether a word begins with a capital letter, Czech ones included.
bool startsWithCapital(const std::string& word)
{
    if (word.empty())
        return false;
    if (word[0] >= 'A' && word[0] <= 'Z')
        return true;
    // Compared as whole strings because each letter takes more than one byte in UTF-8. The array
    // size must equal the number of letters: a spare slot would be an empty string, which matches
    // every word.
    static const std::array<std::string, 15> czech = {"Á", "Č", "Ď", "É", "Ě", "Í", "Ň", "Ó",
                                                      "Ř", "Š", "Ť", "Ú", "Ů", "Ý", "Ž"};
    for (const std::string& c : czech) {
        if (word.compare(0, c.size(), c) == 0)
            return true;
    }
    return false;
}

std::vector<std::string> splitWords(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// "hl. n." written with a space reads as one abbreviation.
std::vector<std::string> joinSplitAbbreviations(const std::vector<std::string>& words)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i + 1 < words.size() && words[i + 1] == "n."
            && (words[i] == "hl." || words[i] == "dol." || words[i] == "hor." || words[i] == "os.")) {
            out.push_back(words[i] + "n.");
            // Skips the "n." just joined; otherwise it would be read again as a word of its own.
            ++i;
        } else {
            out.push_back(words[i]);
        }
    }
    return out;
}

} // namespace

std::string spokenStation(const std::string& timetableName)
{
    const std::vector<std::string> words = joinSplitAbbreviations(splitWords(timetableName));
    std::string spoken;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        const bool last = i + 1 == words.size();
        // Testing last first keeps words[i + 1] inside the vector.
        const bool beforeName = !last && startsWithCapital(words[i + 1]);
        std::string said = w;
        for (const Abbreviation& a : kFixed) {
            if (w == a.written)
                said = a.spoken;
        }
        // These depend on position, so they cannot sit in the table. "n." is replaced either way,
        // while "p." and "m." stay as written when their condition fails; a name that is only "m."
        // is left alone.
        if (w == "n.")
            said = beforeName ? "nad" : "nádraží";
        else if (w == "p." && beforeName)
            said = "pod";
        else if (w == "m." && last && i > 0)
            said = "město";
        if (!spoken.empty())
            spoken += ' ';
        spoken += said;
    }
    return spoken;
}

} // namespace sound
