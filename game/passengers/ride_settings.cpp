#include "passengers/ride_settings.h"

#include "core/text.h"

namespace passengers {

RideSettings::RideSettings()
{
    for (int i = 0; i < kStages; ++i)
        texts_[static_cast<std::size_t>(i)] = std::to_string(valid_[static_cast<std::size_t>(i)]);
}

std::optional<int> RideSettings::chooseMaxPassengers(int option)
{
    static const int values[] = {10, 20, 30, 40, 50, 60, 72};
    if (option < 11 || option > 17)
        return std::nullopt;
    option_ = option;
    return values[option - 11];
}

void RideSettings::typeCount(int stage, const std::string& text)
{
    texts_.at(static_cast<std::size_t>(stage)) = text;
    const auto n = core::toNumber(text);
    if (n && *n >= 0 && *n <= 999 && text.size() <= 3)
        valid_[static_cast<std::size_t>(stage)] = static_cast<int>(*n);
}

std::optional<std::string> RideSettings::confirm()
{
    for (int i = 0; i < kStages; ++i) {
        const auto n = core::toNumber(texts_[static_cast<std::size_t>(i)]);
        if (!n || *n < 0 || *n > 999) {
            return std::string("Vyplňte počet dokladů „") + kindNames()[static_cast<std::size_t>(i / 2)] +
                   "“ ve sloupci " + (i % 2 ? "Špatných" : "Správných") + ": celé číslo od 0 do 999.";
        }
    }
    open_ = false;
    return std::nullopt;
}

} // namespace passengers
