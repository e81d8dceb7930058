/*
 * Keeps two states side by side for each box: the text as typed, and the last number from it that
 * was in range. Typing always replaces the text but moves the number only when the text passes, so
 * the counts stay usable while a box is empty or half filled. Confirming tests the texts, not the
 * numbers, and closes the screen only when all of them pass.
 */
#include "passengers/ride_settings.h"

#include "core/text.h"

TEXT_CONTEXT("passengers::Settings");

namespace passengers {

RideSettings::RideSettings() : ticketlessText_(std::to_string(kDefaultTicketless)), ticketless_(kDefaultTicketless)
{
    // valid_ already holds its initial counts when the body runs, so text and number start out
    // agreeing.
    for (int i = 0; i < kStages; ++i)
        texts_[static_cast<std::size_t>(i)] = std::to_string(valid_[static_cast<std::size_t>(i)]);
}

std::optional<int> RideSettings::choosePassengerLimit(int limit)
{
    if (limit < 0 || limit >= static_cast<int>(kPassengerLimits.size()))
        return std::nullopt;
    limit_ = limit;
    return kPassengerLimits[static_cast<std::size_t>(limit)];
}

void RideSettings::typeCount(int stage, const std::string& text)
{
    // at() throws for a stage out of range, before the unchecked indexing below is reached.
    texts_.at(static_cast<std::size_t>(stage)) = text;
    const auto n = core::toNumber(text);
    if (n && *n >= 0 && *n <= kMostCount && text.size() <= 3)
        valid_[static_cast<std::size_t>(stage)] = static_cast<int>(*n);
}

void RideSettings::typeTicketless(const std::string& text)
{
    ticketlessText_ = text;
    const auto n = core::toNumber(text);
    if (n && *n >= 0 && *n <= kMostTicketless && text.size() <= 2)
        ticketless_ = static_cast<int>(*n);
}

// Goes through the typing methods so that text and number change together. Each value is tested
// alone: a count of 1000 is skipped while the others still take effect.
void RideSettings::choose(const SettingsChoice& choice)
{
    choosePassengerLimit(choice.passengerLimit);
    for (int i = 0; i < kStages; ++i) {
        const int count = choice.counts[static_cast<std::size_t>(i)];
        if (count >= 0 && count <= kMostCount)
            typeCount(i, std::to_string(count));
    }
    if (choice.ticketless >= 0 && choice.ticketless <= kMostTicketless)
        typeTicketless(std::to_string(choice.ticketless));
}

bool RideSettings::nobodyBoards() const
{
    for (int count : valid_) {
        if (count != 0)
            return false;
    }
    return true;
}

std::optional<core::PlayerText> RideSettings::confirm()
{
    // The first failing box in stage order is the one reported, and open_ stays untouched.
    for (int i = 0; i < kStages; ++i) {
        const auto n = core::toNumber(texts_[static_cast<std::size_t>(i)]);
        if (!n || *n < 0 || *n > kMostCount) {
            const core::PlayerText kind {"passengers::Kind", kindNames()[static_cast<std::size_t>(stageKind(i))]};
            return stageIsInvalid(i) ? PLAYER_TEXT("Vyplňte počet dokladů „%1“ ve sloupci "
                                                   "Špatných: celé číslo od 0 do 999.")
                                           .withWords({kind})
                                     : PLAYER_TEXT("Vyplňte počet dokladů „%1“ ve sloupci "
                                                   "Správných: celé číslo od 0 do 999.")
                                           .withWords({kind});
        }
    }
    const auto share = core::toNumber(ticketlessText_);
    if (!share || *share < 0 || *share > kMostTicketless)
        return PLAYER_TEXT("Vyplňte podíl cestujících bez jízdenky: celé číslo od 0 do %1 %.")
            .with({std::to_string(kMostTicketless)});
    open_ = false;
    return std::nullopt;
}

} // namespace passengers
