// The speakers' module crosses dlopen with C++ objects: a module from
// another build of the game is refused with a line that says so.
#include <gtest/gtest.h>

#include "sound/audio/speakers.h"

TEST(Speakers, AModuleOfAnotherBuildIsRefusedNeverCalled)
{
    sound::SoundSwitches switches;
    const sound::Speakers s = sound::openSpeakers(switches, QString(), {QStringLiteral(KOLVANA_STALE_SPEAKERS_DIR)});
    EXPECT_FALSE(s.output);
    EXPECT_TRUE(s.problem.contains("belongs to another build of the game (0.0-another-build, not "))
        << s.problem.toStdString();
}
