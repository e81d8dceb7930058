/*
 * Builds a line of radio buttons, one per size step, ending in a note on when the choice applies.
 * A click stores the percentage, passes it to the callback and redraws the marks and note through
 * show(). Nothing is rescaled here; the callback's owner gets the number.
 */
#include "windows/settings/size_panel.h"

#include "windows/forms/say.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "windows/forms/form_widgets.h"

TEXT_CONTEXT("settings::SizePanel");

namespace settings {

using namespace forms;

// A size that is no step becomes the default, since show() would otherwise find no button to
// check. The callback is not told of this.
SizePanel::SizePanel(int chosen, int startedAt, std::function<void(int)> choose)
    : chosen_(play::isSizeStep(chosen) ? chosen : play::kDefaultSize),
      startedAt_(startedAt),
      choose_(std::move(choose))
{
    line_ = plainFrame(nullptr, "VelikostPanel", QColor(192, 192, 192));
    // Laid out by its texts, so any language fits.
    auto* row = new QHBoxLayout(line_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(px(60));
    QLabel* caption = label(line_, "VelikostNadpis", SAY("Velikost"), Qt::AlignLeft | Qt::AlignVCenter, dialogFont());
    row->addWidget(caption);
    auto* group = new QButtonGroup(line_);
    for (std::size_t i = 0; i < play::kSizeSteps.size(); ++i) {
        const int percent = play::kSizeSteps[i];
        const std::string name = "Velikost" + std::to_string(percent);
        auto* option = make<QRadioButton>(line_, name.c_str(), SAY("%1 %").arg(percent));
        option->setFont(dialogFont());
        option->setToolTip(SAY("Celá hra, okna, obrázky i písmo, ve velikosti %1 %.").arg(percent));
        group->addButton(option);
        row->addWidget(option);
        options_[i] = option;
        // chosen_ is set first because show() reads it.
        QObject::connect(option, &QRadioButton::clicked, line_, [this, percent] {
            chosen_ = percent;
            choose_(percent);
            show();
        });
    }
    note_ = label(line_, "VelikostPoznámka", {}, Qt::AlignLeft | Qt::AlignVCenter, dialogFont());
    row->addWidget(note_, 1);
    // Comes last: show() uses every option and note_.
    show();
}

void SizePanel::show()
{
    for (std::size_t i = 0; i < play::kSizeSteps.size(); ++i)
        options_[i]->setChecked(play::kSizeSteps[i] == chosen_);
    // Short, beside the keys' button; the whole sentence is the tooltip.
    if (startedAt_ == 0) {
        // Zero is handled before the comparison, which would otherwise see a difference and
        // promise a change at the next start.
        note_->setText(SAY("Nastaveno zvenku."));
        note_->setToolTip(SAY("Teď ji určuje QT_SCALE_FACTOR."));
    } else if (chosen_ != startedAt_) {
        note_->setText(SAY("Po novém spuštění."));
        note_->setToolTip(SAY("Projeví se při příštím spuštění hry."));
    } else {
        // Choosing the starting size again removes the tooltip too, or the old sentence would
        // linger.
        note_->clear();
        note_->setToolTip({});
    }
}

} // namespace settings
