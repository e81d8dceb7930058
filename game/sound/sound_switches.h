#pragma once

#include <functional>

namespace sound {

// What the player decides about sound: on or off, the station
// announcements on or off, and how loud (0 .. 100). Kept between runs by
// whoever listens to its changes.
class SoundSwitches {
public:
    static constexpr int kDefaultVolume = 70;

    bool soundOn() const { return soundOn_; }
    bool announcementsOn() const { return announcementsOn_; }
    int volume() const { return volume_; }

    void setSoundOn(bool on) { change(soundOn_, on); }
    void setAnnouncementsOn(bool on) { change(announcementsOn_, on); }
    void setVolume(int volume) { change(volume_, volume < 0 ? 0 : (volume > 100 ? 100 : volume)); }
    // The mute key: all sound off at once, or back on.
    void toggleMute() { setSoundOn(!soundOn_); }

    void onChange(std::function<void()> fn) { changed_ = std::move(fn); }

private:
    template <typename T> void change(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        if (changed_)
            changed_();
    }

    bool soundOn_ = true;
    bool announcementsOn_ = true;
    int volume_ = kDefaultVolume;
    std::function<void()> changed_;
};

} // namespace sound
