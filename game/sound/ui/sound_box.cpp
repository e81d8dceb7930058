/*
 * Builds the settings frame for sound and ties its controls to the shared SoundSwitches. A change
 * by the player goes from a control through its slot into the switches; refresh carries the
 * switches' values the other way, into the controls. The switches hold the state, so a change made
 * elsewhere shows here once refresh is called.
 */
#include "sound/ui/sound_box.h"

#include "forms/say.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include "forms/form_widgets.h"
#include "sound/sound_switches.h"

namespace sound {

using forms::say;

using namespace forms;

SoundBox::SoundBox(QWidget* settingsFrame, SoundSwitches& switches) : switches_(switches)
{
    frame_ = captionFrame(settingsFrame, "Zvuk", say("sound::SoundBox", "Zvuk"), QColor(192, 192, 192));
    // Under the passenger limit's frame, beside the faster time's, above
    // the point of the bare background that opens the passenger machinery.
    place(frame_, 240, 3495, 2040, 1740);
    // Its own clicks stay its own, as those of the passenger limit's frame.
    frame_->setAttribute(Qt::WA_NoMousePropagation);
    sound_ = make<QCheckBox>(frame_, "Zvuky", say("sound::SoundBox", "Zvuky (klávesa M)"));
    place(sound_, 180, 300, 1800, 255);
    announcements_ = make<QCheckBox>(frame_, "Hlášení", say("sound::SoundBox", "Hlášení stanic"));
    place(announcements_, 180, 600, 1800, 255);
    auto* caption = label(frame_, "Label60", say("sound::SoundBox", "Hlasitost"), Qt::AlignLeft | Qt::AlignVCenter, dialogFont());
    place(caption, 180, 930, 780, 255);
    // The same 0 to 100 that SoundSwitches clamps the volume to, so no slider position is altered
    // on its way in.
    volume_ = make<QSlider>(frame_, "Hlasitost", Qt::Horizontal);
    volume_->setRange(0, 100);
    volume_->setPageStep(10);
    place(volume_, 960, 915, 960, 285);
    problem_ = label(frame_, "HlášeníMlčí", QString(), Qt::AlignLeft | Qt::AlignTop, dialogFont());
    problem_->setWordWrap(true);
    place(problem_, 180, 1230, 1800, 480);
    // Run once all the children exist, since it reaches only those already in the frame.
    for (QWidget* w : frame_->findChildren<QWidget*>())
        w->setFont(dialogFont());
    // The game's keys (Space, the arrows, M) stay with the game.
    for (QWidget* w : {static_cast<QWidget*>(sound_), static_cast<QWidget*>(announcements_), static_cast<QWidget*>(volume_)})
        w->setFocusPolicy(Qt::NoFocus);

    // With frame_ as context the connections end with the frame; until then the slots use this, so
    // the SoundBox has to stay alive as long.
    QObject::connect(sound_, &QCheckBox::toggled, frame_, [this](bool on) { switches_.setSoundOn(on); });
    QObject::connect(announcements_, &QCheckBox::toggled, frame_, [this](bool on) { switches_.setAnnouncementsOn(on); });
    QObject::connect(volume_, &QSlider::valueChanged, frame_, [this](int v) { switches_.setVolume(v); });
    // Fills in the current choices, as the controls still hold their defaults.
    refresh();
}

void SoundBox::refresh()
{
    // Blocked until the function returns, so showing a value does not come back through the slots
    // as a choice by the player.
    const QSignalBlocker a(sound_), b(announcements_), c(volume_);
    sound_->setChecked(switches_.soundOn());
    announcements_->setChecked(switches_.announcementsOn());
    // With the sound off this and the volume are greyed but keep their values, ready for when it
    // comes back on.
    announcements_->setEnabled(switches_.soundOn());
    volume_->setValue(switches_.volume());
    volume_->setEnabled(switches_.soundOn());
}

void SoundBox::setProblem(const QString& why) { problem_->setText(why); }

} // namespace sound
