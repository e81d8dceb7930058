/*
 * One table ties each level to its stable word and its display name, and the three functions
 * search it from either side, so a new level needs a single row here.
 */
#include "career/level.h"

#include <array>

TEXT_CONTEXT("career::Level");

namespace career {

namespace {

struct LevelWords {
    Level level;
    const char* word;
    const char* name;
};

const std::array<LevelWords, 4>& levels()
{
    static const std::array<LevelWords, 4> words = {{
        {Level::Custom, "custom", PLAYER_TEXT_NOOP("Vlastní")},
        {Level::Novice, "novice", PLAYER_TEXT_NOOP("Nováček")},
        {Level::Conductor, "conductor", PLAYER_TEXT_NOOP("Průvodčí")},
        {Level::TrainManager, "manager", PLAYER_TEXT_NOOP("Vlakvedoucí")},
    }};
    return words;
}

} // namespace

const char* levelWord(Level level)
{
    for (const LevelWords& l : levels())
        if (l.level == level)
            return l.word;
    // A level without a row is written as "custom", whereas levelFromWord gives nothing for an
    // unknown word and leaves the choice to its caller. Words must match exactly, including case.
    return "custom";
}

std::optional<Level> levelFromWord(std::string_view word)
{
    for (const LevelWords& l : levels())
        if (word == l.word)
            return l.level;
    return std::nullopt;
}

core::PlayerText levelName(Level level)
{
    for (const LevelWords& l : levels())
        if (l.level == level)
            return PLAYER_TEXT(l.name);
    return PLAYER_TEXT("Vlastní");
}

} // namespace career
