/*
 * Plays strings of clicks to the prototype's conductor and checks where the marker stands, what
 * the duty button says, and whether the lamps are lit. Both tests begin with a fresh conductor,
 * who stands at 8900, the forward end, with the lamps dark.
 */
#include <gtest/gtest.h>

#include <string>

#include "prototype/conductor.h"

using proto::Conductor;
using proto::kMarkerPlaces;

namespace {

// Clicks written as a string: '<' "<<<<", '>' ">>>>", 'd' the duty button.
void play(Conductor& c, const std::string& clicks)
{
    for (char k : clicks) {
        // Any character other than '<' and '>' presses the duty button, so a mistyped click in a
        // case counts as a press.
        if (k == '<')
            c.walkBack();
        else if (k == '>')
            c.walkForward();
        else
            c.dutyButton();
    }
}

} // namespace

TEST(PrototypeConductor, WalksOnePlaceAClickAndStopsAtTheEnds)
{
    Conductor c;
    EXPECT_EQ(c.image1Left(), 8900);
    // The test i-- > 0 compares before it decrements, so i runs from size - 2 down to 0 and the
    // unsigned index is not used after it wraps.
    for (std::size_t i = kMarkerPlaces.size() - 1; i-- > 0;) {
        c.walkBack();
        EXPECT_EQ(c.image1Left(), kMarkerPlaces[i]);
    }
    c.walkBack();
    EXPECT_EQ(c.image1Left(), 0) << "an eleventh click does nothing";
    play(c, std::string(10, '>'));
    EXPECT_EQ(c.image1Left(), 8900);
    c.walkForward();
    EXPECT_EQ(c.image1Left(), 8900);
}

TEST(PrototypeConductor, CaptionsAtTheEndsOnceTheLampsAreLit)
{
    // With the lamps lit, the caption changes on reaching an end, not on leaving one: after ten
    // steps back and one forward it is still the back end's.
    struct Case {
        const char* clicks;
        const char* caption;
        bool enabled;
        bool lamps;
    } cases[] = {
        {"", "Rozsvítit koncovky", true, false},
        {"<<<<<<<<<<", "Rozsvítit koncovky", true, false}, // walking before the lamps changes nothing
        {"d", "Pohotovi k odjezdu", false, true},
        {"d<", "Pohotovi k odjezdu", false, true},
        {"d<<<<<<<<<<", "Souhlas k odjezdu", false, true},
        {"d<<<<<<<<<<>", "Souhlas k odjezdu", false, true},
        {"d<<<<<<<<<<>>>>>>>>>>", "Pohotovi k odjezdu", false, true},
        {"d<<<<<<<<<<dd", "Souhlas k odjezdu", false, true}, // the button lights the lamps once only
    };
    for (const Case& k : cases) {
        Conductor c;
        play(c, k.clicks);
        EXPECT_EQ(std::string(c.command4().source), k.caption) << k.clicks;
        EXPECT_EQ(c.command4Enabled(), k.enabled) << k.clicks;
        EXPECT_EQ(c.lampsShown(), k.lamps) << k.clicks;
    }
}
