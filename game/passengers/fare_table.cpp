#include "passengers/fare_table.h"

namespace passengers {

int baseFare(int km)
{
    int price = kFareBands.front().second;
    for (const auto& [least, fare] : kFareBands) {
        if (km >= least)
            price = fare;
    }
    return price;
}

int ticketPrice(int kind, int km, int persons, int travelClass, int discount)
{
    static constexpr int kPassPrices[] = {0, 290, 250, 290}; // Režijka, JP, JI, SP
    if (kind >= 4)
        return kPassPrices[kind - 4];
    int single = baseFare(km) * persons;
    if (travelClass == 1)
        single = single * 3 / 2;
    single = single * (100 - discount) / 100;
    switch (kind) {
        case 1: return single * 2 * 90 / 100;
        case 2: return single * 10 * 60 / 100;
        case 3: return single + 20;
        default: return single;
    }
}

} // namespace passengers
