/*
 * Joins the effects, synthesized once at construction, and the spoken phrases into one output.
 * Both reach AudioOut::play() with the gain of that moment, so a volume change affects the next
 * sound and not those already playing.
 */
#include "sound/audio/sound_player.h"

#include <QStringList>

namespace sound {

// The callback uses out_, which is declared before speech_ and so is built earlier and destroyed
// later.
SoundPlayer::SoundPlayer(const SoundSwitches& switches, const QString& speechCache, const QString& speechProgram)
    : switches_(switches),
      speech_(
          speechCache, [this](std::shared_ptr<const Samples> s) { out_.play(std::move(s), gain()); }, nullptr,
          speechProgram)
{
    for (int e = 0; e < kEffectCount; ++e)
        effects_[static_cast<std::size_t>(e)] = std::make_shared<const Samples>(synthesize(static_cast<Effect>(e)));
}

double SoundPlayer::gain() const
{
    // The slider goes by loudness as heard, not by amplitude.
    const double v = switches_.volume() / 100.0;
    // Slider 50 gives 0.5 and so a gain of 0.25; 100 gives 1.
    return v * v;
}

void SoundPlayer::play(Effect effect) { out_.play(effects_.at(static_cast<std::size_t>(effect)), gain()); }

void SoundPlayer::silence()
{
    // Without this, a phrase still being made would start after the silence.
    speech_.forgetWaiting();
    out_.silence();
}

void SoundPlayer::announce(const std::string& text) { speech_.say(QString::fromStdString(text)); }

void SoundPlayer::prepare(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& t : texts)
        list.append(QString::fromStdString(t));
    speech_.prepare(list);
}

} // namespace sound
