#pragma once

#include <QString>

class QWidget;
class QGroupBox;
class QCheckBox;
class QSlider;
class QLabel;

namespace sound {

class SoundSwitches;

// The player's sound switches, a panel of the settings screen: sound on or
// off (a key too), the station announcements on or off, the volume,
// the captions ("Titulky") on or off, and why the announcements stay
// silent where they cannot be spoken.
class SoundBox {
public:
    explicit SoundBox(SoundSwitches& switches);
    // The panel, for the settings screen to hold.
    QGroupBox* panel() const { return frame_; }
    // Shows the switches as they are now.
    void refresh();
    // Why the announcements cannot be heard; empty when they can.
    void setProblem(const QString& why);
    // The key that turns the sound off and on, as the player reads it:
    // whoever knows the keys the player set tells it.
    void showMuteKey(const QString& key);

private:
    SoundSwitches& switches_;
    QGroupBox* frame_;
    QCheckBox* sound_;
    QCheckBox* announcements_;
    QSlider* volume_;
    QCheckBox* captions_;
    QLabel* problem_;
};

} // namespace sound
