#pragma once

#include <array>
#include <string>

namespace passengers {

// The sixteen stages of the ticket-kind rotation: each kind of travel
// document with its valid (1) and invalid (2) column, in ring order.
constexpr int kStages = 16;

inline const std::array<const char*, kStages>& stageCodes()
{
    static const std::array<const char*, kStages> codes = {"St1",  "St2",  "Zp1", "Zp2", "Cas1", "Cas2",
                                                           "Ps1",  "Ps2",  "Rez1", "Rez2", "JP1", "JP2",
                                                           "JI1",  "JI2",  "SP1", "SP2"};
    return codes;
}

// The kinds as the legend of the settings screen names them.
inline const std::array<const char*, kStages / 2>& kindNames()
{
    static const std::array<const char*, kStages / 2> names = {
        "Jízdenka zákaznická jednoduchá", "Jízdenka zákaznická zpáteční", "Jízdenka traťová týdenní",
        "Psaná jízdenka vydaná ve vlaku", "Režijka", "Junior pas", "Junior pas - ISIC", "Senior pas"};
    return names;
}

// The counts every stage starts with: 20 valid single tickets, 5 valid
// return tickets, 5 valid season tickets, no others.
inline std::array<int, kStages> initialCounts()
{
    std::array<int, kStages> c{};
    c[0] = 20;
    c[2] = 5;
    c[4] = 5;
    return c;
}

// The index of a stage code, or -1.
inline int stageIndex(const std::string& code)
{
    for (int i = 0; i < kStages; ++i) {
        if (code == stageCodes()[static_cast<std::size_t>(i)])
            return i;
    }
    return -1;
}

} // namespace passengers
