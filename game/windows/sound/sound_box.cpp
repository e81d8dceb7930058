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
    sound_ = make<QCheckBox>(frame_, "Zvuky", QString());
    showMuteKey(QStringLiteral("M"));
    announcements_ = make<QCheckBox>(frame_, "Hlášení", SAY("Hlášení stanic"));
    auto* caption = label(frame_, "Label60", SAY("Hlasitost"), Qt::AlignLeft | Qt::AlignVCenter, dialogFont());
    volume_ = make<QSlider>(frame_, "Hlasitost", Qt::Horizontal);
    volume_->setRange(0, 100);
    volume_->setPageStep(10);
    captions_ = make<QCheckBox>(frame_, "Titulky", SAY("Titulky"));
    captions_->setToolTip(SAY("Co je slyšet, napsané nad vozem: zvuky i hlášení. Bez zvuku jsou zapnuté, "
                              "dokud je nevypnete."));
    problem_ = label(frame_, "HlášeníMlčí", QString(), Qt::AlignLeft | Qt::AlignTop, dialogFont());
    problem_->setWordWrap(true);
    // Laid out by its texts, so any language fits.
    auto* grid = new QGridLayout(frame_);
    // Close together: with the captions four rows and the problem's two
    // lines share the panels' row with the passenger limit above it.
    grid->setContentsMargins(px(120), px(15), px(120), 0);
    grid->setHorizontalSpacing(px(60));
    grid->setVerticalSpacing(0);
    grid->addWidget(sound_, 0, 0, 1, 2);
    grid->addWidget(announcements_, 1, 0, 1, 2);
    grid->addWidget(caption, 2, 0);
    grid->addWidget(volume_, 2, 1);
    // As wide as its word, so a click beside it does not toggle it.
    grid->addWidget(captions_, 3, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(problem_, 4, 0, 1, 2);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);
    for (QWidget* w : frame_->findChildren<QWidget*>())
        w->setFont(dialogFont());
    // Beside the other panels, this one takes whatever room is left: its
    // texts are the longest.
    frame_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The game's keys (Space, the arrows, M) stay with the game.
    for (QWidget* w : {static_cast<QWidget*>(sound_), static_cast<QWidget*>(announcements_),
                       static_cast<QWidget*>(volume_), static_cast<QWidget*>(captions_)})
        w->setFocusPolicy(Qt::NoFocus);

    QObject::connect(sound_, &QCheckBox::toggled, frame_, [this](bool on) { switches_.setSoundOn(on); });
    QObject::connect(announcements_, &QCheckBox::toggled, frame_,
                     [this](bool on) { switches_.setAnnouncementsOn(on); });
    QObject::connect(volume_, &QSlider::valueChanged, frame_, [this](int v) { switches_.setVolume(v); });
    QObject::connect(captions_, &QCheckBox::toggled, frame_, [this](bool on) { switches_.setCaptionsOn(on); });
    refresh();
}

void SoundBox::refresh()
{
    const QSignalBlocker a(sound_), b(announcements_), c(volume_), d(captions_);
    sound_->setChecked(switches_.soundOn());
    announcements_->setChecked(switches_.announcementsOn());
    announcements_->setEnabled(switches_.soundOn());
    volume_->setValue(switches_.volume());
    volume_->setEnabled(switches_.soundOn());
    captions_->setChecked(switches_.captionsOn());
}

void SoundBox::setProblem(const QString& why) { problem_->setText(why); }

void SoundBox::showMuteKey(const QString& key) { forms::showText(sound_, SAY("Zvuky (klávesa %1)").arg(key)); }

} // namespace sound
