#include "routes/station_names.h"

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "core/text.h"

namespace routes {

namespace {

// The letters of Czech and its neighbours that carry a mark, in UTF-8, and
// the plain letter each stands for.
struct Marked {
    const char* letter;
    char plain;
};
const Marked kMarked[] = {
    {"á", 'a'}, {"ä", 'a'}, {"č", 'c'}, {"ď", 'd'}, {"é", 'e'}, {"ě", 'e'}, {"ë", 'e'}, {"í", 'i'}, {"ľ", 'l'},
    {"ĺ", 'l'}, {"ň", 'n'}, {"ó", 'o'}, {"ô", 'o'}, {"ö", 'o'}, {"ř", 'r'}, {"ŕ", 'r'}, {"š", 's'}, {"ť", 't'},
    {"ú", 'u'}, {"ů", 'u'}, {"ü", 'u'}, {"ý", 'y'}, {"ž", 'z'}, {"Á", 'a'}, {"Ä", 'a'}, {"Č", 'c'}, {"Ď", 'd'},
    {"É", 'e'}, {"Ě", 'e'}, {"Í", 'i'}, {"Ľ", 'l'}, {"Ĺ", 'l'}, {"Ň", 'n'}, {"Ó", 'o'}, {"Ô", 'o'}, {"Ö", 'o'},
    {"Ř", 'r'}, {"Ŕ", 'r'}, {"Š", 's'}, {"Ť", 't'}, {"Ú", 'u'}, {"Ů", 'u'}, {"Ü", 'u'}, {"Ý", 'y'}, {"Ž", 'z'},
};

// Whether a differs from b by at most one letter put in, left out or changed.
bool oneLetterApart(const std::string& a, const std::string& b)
{
    const std::string& longer = a.size() >= b.size() ? a : b;
    const std::string& shorter = a.size() >= b.size() ? b : a;
    if (longer.size() - shorter.size() > 1)
        return false;
    std::size_t i = 0;
    while (i < shorter.size() && shorter[i] == longer[i])
        ++i;
    if (i == longer.size())
        return true; // the same
    const std::size_t skip = longer.size() == shorter.size() ? 1 : 0;
    return longer.compare(i + 1, std::string::npos, shorter, i + skip, std::string::npos) == 0;
}

} // namespace

std::string foldedName(const std::string& name)
{
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        const char c = name[i];
        if (c == ' ' || c == '-' || c == '\t') {
            ++i;
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x80) {
            out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            ++i;
            continue;
        }
        const Marked* found = nullptr;
        for (const Marked& m : kMarked) {
            if (name.compare(i, std::char_traits<char>::length(m.letter), m.letter) == 0) {
                found = &m;
                break;
            }
        }
        if (found) {
            out += found->plain;
            i += std::char_traits<char>::length(found->letter);
        } else {
            out += c; // any other character as it is, byte by byte
            ++i;
        }
    }
    return out;
}

std::vector<std::string> foldedWordStarts(const std::string& name)
{
    std::vector<std::string> starts;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool wordStarts =
            name[i] != ' ' && name[i] != '-' && (i == 0 || name[i - 1] == ' ' || name[i - 1] == '-');
        if (wordStarts)
            starts.push_back(foldedName(name.substr(i)));
    }
    return starts;
}

bool offersStation(const std::string& name, const std::string& typed)
{
    const std::string folded = foldedName(typed);
    if (folded.empty())
        return false;
    for (const std::string& start : foldedWordStarts(name)) {
        if (start.rfind(folded, 0) == 0)
            return true;
    }
    return false;
}

std::optional<std::string> stationTyped(const Timetable& timetable, const std::string& typed)
{
    const std::string exact = core::trimmed(typed);
    std::set<std::string> stations; // a station in two rows is one station
    for (int n = 1; n <= kRows; ++n) {
        if (!timetable.row(n).station.empty())
            stations.insert(timetable.row(n).station);
    }
    if (stations.count(exact))
        return exact;
    const std::string folded = foldedName(exact);
    if (folded.empty())
        return std::nullopt;
    // The tests from the strictest to the loosest; the first one that finds
    // exactly one station decides, one that finds several ends the search.
    const std::vector<std::function<bool(const std::string&)>> fits = {
        [&](const std::string& s) { return s == folded; },
        [&](const std::string& s) { return s.rfind(folded, 0) == 0; },
        [&](const std::string& s) { return oneLetterApart(s, folded); },
    };
    for (const auto& fit : fits) {
        std::vector<std::string> found;
        for (const std::string& station : stations) {
            if (fit(foldedName(station)))
                found.push_back(station);
        }
        if (found.size() == 1)
            return found.front();
        if (found.size() > 1)
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace routes
