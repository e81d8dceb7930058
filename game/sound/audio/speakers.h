#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "sound/sound_output.h"
#include "sound/sound_switches.h"

namespace sound {

// The speakers, from the module that plays through Qt Multimedia: loaded
// only when they are first wanted, after the game's first window is shown.
// Nothing (and why, in problem) when the module cannot be loaded: the game
// then plays silently.
struct Speakers {
    std::unique_ptr<SoundOutput> output;
    QString speechProblem; // why the announcements are silent, if they are
    QString problem; // why there is no sound at all, if there is none
};
Speakers openSpeakers(const SoundSwitches& switches, const QString& speechCache);
// The same from the first of these folders that holds a module of this
// very build of the game; a module of another build is never called.
Speakers openSpeakers(const SoundSwitches& switches, const QString& speechCache, const QStringList& folders);

// Why announcements cannot be spoken on this machine (espeak-ng missing);
// empty when they can.
QString speechProblemHere();
// What the settings say when the speech program is missing.
QString speechMissingText();
// What the settings say when the game cannot be heard at all: no sound
// device (or server), or no sound module.
QString noSoundDeviceText();
QString noSoundModuleText();

} // namespace sound
