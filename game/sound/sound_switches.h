#pragma once

#include <functional>
#include <optional>

namespace sound {

// What the player decides about sound: on or off, the station
// announcements on or off, how loud (0 .. 100), and whether what is heard
// is written as captions ("Titulky"). Kept between runs by whoever
// listens to its changes.
class SoundSwitches {
public:
    static constexpr int kDefaultVolume = 70;

    bool soundOn() const { return soundOn_; }
    bool announcementsOn() const { return announcementsOn_; }
    int volume() const { return volume_; }
    // Captions are on where the player turned them on; until he chooses,
    // wherever nothing can be heard: the sound off, or no sound device.
    bool captionsOn() const { return captionsChosen_.value_or(!soundOn_ || !audible_); }
    std::optional<bool> captionsChosen() const { return captionsChosen_; }
    // Whether this machine plays sound at all (a device and the game's
    // sound module); until it is known, it is taken to.
    bool audible() const { return audible_; }

    void setSoundOn(bool on) { change(soundOn_, on); }
    void setAnnouncementsOn(bool on) { change(announcementsOn_, on); }
    void setVolume(int volume) { change(volume_, volume < 0 ? 0 : (volume > 100 ? 100 : volume)); }
    void setCaptionsOn(bool on) { change(captionsChosen_, std::optional<bool>(on)); }
    // What was chosen in an earlier run: on, off, or not chosen yet.
    void setCaptionsChosen(std::optional<bool> chosen) { change(captionsChosen_, chosen); }
    void setAudible(bool audible) { change(audible_, audible); }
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
    std::optional<bool> captionsChosen_;
    bool audible_ = true;
    std::function<void()> changed_;
};

} // namespace sound
