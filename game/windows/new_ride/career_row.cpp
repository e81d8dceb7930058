/*
 * Offers the conductor's level, the bulletin and the goal of the ride on the new-ride screen. A
 * click on a level goes to the game first, then to changed_, and then may open the bulletin;
 * refresh() brings the buttons and the goal back in line with the game. The bulletin window
 * belongs to this row and is reused for each opening.
 */
#include "windows/new_ride/career_row.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "career/level_values.h"
#include "play/game.h"
#include "windows/forms/form_widgets.h"
#include "windows/forms/say.h"
#include "windows/forms/say_player_text.h"
#include "windows/new_ride/bulletin_window.h"

TEXT_CONTEXT("routes::NewRide");

namespace routes {

namespace {
const QColor kGrey(192, 192, 192);
// Each level's option: its object name (the level's Czech name) and width.
struct LevelOption {
    career::Level level;
    const char* name;
    int width;
};
// The order here is the order on the screen, and an option's index is also its place in levels_,
// so the two arrays must keep the same length.
constexpr std::array<LevelOption, 4> kOptions = {{
    {career::Level::Novice, "Nováček", 1080},
    {career::Level::Conductor, "Průvodčí", 1200},
    {career::Level::TrainManager, "Vlakvedoucí", 1560},
    {career::Level::Custom, "Vlastní", 1140},
}};
} // namespace

CareerRow::CareerRow(QWidget* screen, play::Game& game, std::function<void()> changed)
    : game_(game),
      changed_(std::move(changed))
{
    auto* frame = forms::captionFrame(screen, "Úroveň", SAY("Úroveň"), kGrey);
    forms::place(frame, 240, 3420, 5295, 600);
    int left = 120;
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        const LevelOption& o = kOptions[i];
        auto* option = forms::make<QRadioButton>(frame, o.name, forms::say(career::levelName(o.level)));
        option->setFont(forms::dialogFont());
        // left runs 120, 1200, 2400, 3960 and ends at 5100, inside the frame's 5295; the 60 taken
        // off each width keeps neighbours apart.
        forms::place(option, left, 270, o.width - 60, 255);
        left += o.width;
        // Listens to clicked, which setChecked() doesn't emit, so refresh() can set the buttons
        // without choosing a level again.
        QObject::connect(option, &QRadioButton::clicked, frame, [this, level = o.level] {
            game_.chooseLevel(level);
            changed_();
            // A level the bulletin holds at shows it before the ride.
            if (game_.bulletinHolds())
                bulletin_->showBulletin();
        });
        levels_[i] = option;
    }
    auto* open = forms::make<QPushButton>(screen, "Oběžník", SAY("Oběžník"));
    open->setFont(forms::dialogFont());
    open->setToolTip(SAY("Pravidla dnešního oběžníku"));
    forms::place(open, 5760, 3600, 1335, 375);
    QObject::connect(open, &QPushButton::clicked, screen, [this] { bulletin_->showBulletin(); });
    goal_ = forms::label(screen, "CílJízdy", {}, Qt::AlignLeft | Qt::AlignVCenter, forms::dialogFont());
    forms::place(goal_, 240, 4050, 8775, 255);
    bulletin_ = std::make_unique<BulletinWindow>(screen->window(), game_);
    refresh();
}

// Defined here because the unique_ptr needs the full BulletinWindow type to delete it, and the
// header only declares that class.
CareerRow::~CareerRow() = default;

void CareerRow::refresh()
{
    // The checked button of an exclusive group ignores setChecked(false); it goes off when the new
    // level's button is set, so the order of the loop doesn't matter.
    for (std::size_t i = 0; i < kOptions.size(); ++i)
        levels_[i]->setChecked(kOptions[i].level == game_.level());
    const auto goal = game_.offeredGoal();
    forms::showText(
        goal_, goal ? SAY("Cíl jízdy: %1").arg(forms::say(goal->text())) : SAY("Cíl jízdy: zvolte trať a odjezd."));
}

} // namespace routes
