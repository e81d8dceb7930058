#include <gtest/gtest.h>

#include <string>

#include "career/bulletin.h"
#include "career/level_values.h"
#include "core/clock.h"
#include "core/scheduler.h"
#include "play/game.h"

namespace {

constexpr core::Millis kEight = 8LL * 3600 * 1000;

struct Ride {
    core::Scheduler scheduler;
    core::VirtualClock clock {scheduler, kEight};
    play::Game game {scheduler, clock, [] {}};
};

} // namespace

// A ride's terms are fixed as it starts: its level, the day's bulletin
// where the level holds it (none for a novice or the player's own
// settings), and the goal the new-ride screen offered. A ride ended early
// never meets its goal.
TEST(RideTerms, FixedAsTheRideStartsAndTheGoalUnmetByAnEarlyEnd)
{
    const std::string bulletin = career::bulletinFor(core::scriptDay()).codes();
    struct Case {
        career::Level level;
        std::string bulletin;
    };
    const Case cases[] = {{career::Level::Custom, ""},
                          {career::Level::Novice, ""},
                          {career::Level::Conductor, bulletin},
                          {career::Level::TrainManager, bulletin}};
    for (const Case& c : cases) {
        Ride r;
        r.game.chooseLevel(c.level);
        EXPECT_EQ(r.game.level(), c.level);
        if (c.level != career::Level::Custom) {
            EXPECT_EQ(r.game.settings().choice(), career::levelValues(c.level).choice);
        }
        EXPECT_FALSE(r.game.offeredGoal());
        r.game.chooseRoute(4);
        const auto offered = r.game.offeredGoal();
        ASSERT_TRUE(offered);
        r.game.startRide();
        ASSERT_TRUE(r.game.ride().running());
        const career::RideTerms& terms = r.game.rideTerms();
        EXPECT_EQ(terms.level, c.level);
        EXPECT_EQ(terms.bulletin, c.bulletin) << career::levelWord(c.level);
        EXPECT_EQ(terms.goal, offered->code());
        EXPECT_FALSE(r.game.goalMet());
        r.game.pressEndButton();
        EXPECT_EQ(r.game.goalMet(), std::optional<bool>(false));
    }
}

// A value changed on the settings screen makes the level Custom; choosing
// a level again sets its values.
TEST(RideTerms, AChangedSettingMakesTheLevelCustom)
{
    Ride r;
    r.game.chooseLevel(career::Level::TrainManager);
    r.game.openSettings();
    r.game.typeTicketless("11");
    EXPECT_EQ(r.game.level(), career::Level::Custom);
    r.game.confirmSettings();
    r.game.chooseLevel(career::Level::TrainManager);
    EXPECT_EQ(r.game.level(), career::Level::TrainManager);
    EXPECT_EQ(r.game.settings().ticketlessShare(), 10);
}
