/*
 * Copies the three sound choices between the settings and SoundSwitches; both functions must use
 * the same keys.
 */
#include "sound/audio/switches_store.h"

#include <QSettings>

namespace sound {

void loadSwitches(SoundSwitches& switches, const QSettings& settings)
{
    // A key not yet saved takes its default: sound and announcements on. A stored volume that is
    // not a number reads as 0.
    switches.setSoundOn(settings.value(QStringLiteral("sound/on"), true).toBool());
    switches.setAnnouncementsOn(settings.value(QStringLiteral("sound/announcements"), true).toBool());
    switches.setVolume(settings.value(QStringLiteral("sound/volume"), SoundSwitches::kDefaultVolume).toInt());
}

void saveSwitches(const SoundSwitches& switches, QSettings& settings)
{
    settings.setValue(QStringLiteral("sound/on"), switches.soundOn());
    settings.setValue(QStringLiteral("sound/announcements"), switches.announcementsOn());
    settings.setValue(QStringLiteral("sound/volume"), switches.volume());
}

} // namespace sound
