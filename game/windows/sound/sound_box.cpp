#include "windows/sound/sound_box.h"

#include "windows/forms/say.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include "windows/forms/form_widgets.h"
#include "sound/sound_switches.h"

TEXT_CONTEXT("sound::SoundBox");

namespace sound {

using namespace forms;

SoundBox::SoundBox(SoundSwitches& switches) : switches_(switches)
{
    frame_ = captionFrame(nullptr, "Zvuk", SAY("Zvuk"), QColor(192, 192, 192));
    sound_ = make<QCheckBox>(frame_, "Zvuky", SAY("Zvuky (klávesa M)"));
    announcements_ = make<QCheckBox>(frame_, "Hlášení", SAY("Hlášení stanic"));
    auto* caption = label(frame_, "Label60", SAY("Hlasitost"), Qt::AlignLeft | Qt::AlignVCenter, dialogFont());
    volume_ = make<QSlider>(frame_, "Hlasitost", Qt::Horizontal);
    volume_->setRange(0, 100);
    volume_->setPageStep(10);
    problem_ = label(frame_, "HlášeníMlčí", QString(), Qt::AlignLeft | Qt::AlignTop, dialogFont());
    problem_->setWordWrap(true);
    // Laid out by its texts, so any language fits.
    auto* grid = new QGridLayout(frame_);
    grid->setContentsMargins(px(120), px(90), px(120), px(30));
    grid->setHorizontalSpacing(px(60));
    grid->setVerticalSpacing(px(15));
    grid->addWidget(sound_, 0, 0, 1, 2);
    grid->addWidget(announcements_, 1, 0, 1, 2);
    grid->addWidget(caption, 2, 0);
    grid->addWidget(volume_, 2, 1);
    grid->addWidget(problem_, 3, 0, 1, 2);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 1);
    for (QWidget* w : frame_->findChildren<QWidget*>())
        w->setFont(dialogFont());
    // Beside the other panels, this one takes whatever room is left: its
    // texts are the longest.
    frame_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The game's keys (Space, the arrows, M) stay with the game.
    for (QWidget* w :
         {static_cast<QWidget*>(sound_), static_cast<QWidget*>(announcements_), static_cast<QWidget*>(volume_)})
        w->setFocusPolicy(Qt::NoFocus);

    QObject::connect(sound_, &QCheckBox::toggled, frame_, [this](bool on) { switches_.setSoundOn(on); });
    QObject::connect(announcements_, &QCheckBox::toggled, frame_,
                     [this](bool on) { switches_.setAnnouncementsOn(on); });
    QObject::connect(volume_, &QSlider::valueChanged, frame_, [this](int v) { switches_.setVolume(v); });
    refresh();
}

void SoundBox::refresh()
{
    const QSignalBlocker a(sound_), b(announcements_), c(volume_);
    sound_->setChecked(switches_.soundOn());
    announcements_->setChecked(switches_.announcementsOn());
    announcements_->setEnabled(switches_.soundOn());
    volume_->setValue(switches_.volume());
    volume_->setEnabled(switches_.soundOn());
}

void SoundBox::setProblem(const QString& why) { problem_->setText(why); }

} // namespace sound
