// The game's speakers as a module of their own, loaded once the first
// window is on the screen: Qt Multimedia and the sound server's libraries
// then cost the game's start nothing.
#include <QString>

#include "sound/audio/speakers.h"
#include "sound/audio/sound_player.h"

extern "C" Q_DECL_EXPORT sound::SoundOutput* kolvanaOpenSpeakers(const sound::SoundSwitches* switches,
                                                                 const QString* speechCache, QString* speechProblem)
{
    auto* player = new sound::SoundPlayer(*switches, *speechCache);
    // With nothing to play on, that is what the settings say; else why the
    // announcements are silent, if they are.
    const QString silent = sound::noSpeakersProblem();
    *speechProblem = silent.isEmpty() ? player->speech().problem() : silent;
    return player;
}

// The build the module belongs to: the game refuses a module of another.
extern "C" Q_DECL_EXPORT const char* kolvanaSpeakersBuild() { return KOLVANA_SPEAKERS_BUILD; }
