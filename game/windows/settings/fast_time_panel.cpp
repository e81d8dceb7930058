/*
 * Offers the fast-time factors as radio buttons in a captioned frame and keeps them in step with
 * one FastTime. A click writes the factor there and then calls the changed callback, while
 * refresh() carries the value the other way, from FastTime to the buttons. Both use the reference
 * and this, so the panel and its FastTime must outlive the buttons.
 */
#include "windows/settings/fast_time_panel.h"

#include "windows/forms/say.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "windows/forms/form_widgets.h"
#include "play/fast_time.h"

TEXT_CONTEXT("passengers::SettingsScreen");

namespace play {

FastTimePanel::FastTimePanel(FastTime& fast, std::function<void()> changed) : fast_(fast)
{
    frame_ = forms::captionFrame(nullptr, "Frame14", SAY("Zrychlený čas"), QColor(192, 192, 192));
    auto* column = new QVBoxLayout(frame_);
    column->setContentsMargins(forms::px(240), forms::px(150), forms::px(120), forms::px(120));
    column->setSpacing(forms::px(75));
    auto* group = new QButtonGroup(frame_);
    for (std::size_t i = 0; i < kFastFactors.size(); ++i) {
        const int factor = kFastFactors[i];
        const std::string name = "Zrychlení" + std::to_string(factor);
        auto* option = forms::make<QRadioButton>(frame_, name.c_str(), QString::number(factor) + QStringLiteral("×"));
        option->setFont(forms::dialogFont());
        column->addWidget(option);
        group->addButton(option, factor);
        factors_[i] = option;
        // clicked comes from the player, not from setChecked(), so refresh() cannot set this off.
        QObject::connect(option, &QRadioButton::clicked, option, [this, factor, changed] {
            fast_.chooseFactor(factor);
            changed();
        });
    }
    column->addStretch();
    // As narrow as its words: the row's room goes to the panels beside it.
    frame_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    // The wider of caption and options wins, so a long translated caption is not cut off.
    frame_->setMaximumWidth(std::max(QFontMetrics(frame_->font()).horizontalAdvance(frame_->title()) + forms::px(300),
                                     column->sizeHint().width()));
    refresh();
}

void FastTimePanel::refresh()
{
    // Checking one button clears the others through the exclusive group; a factor matching none
    // leaves the marks alone.
    for (std::size_t i = 0; i < factors_.size(); ++i) {
        if (kFastFactors[i] == fast_.factor())
            factors_[i]->setChecked(true);
    }
}

} // namespace play
