#include "windows/settings/settings_screen.h"

#include "windows/forms/say.h"

#include <QButtonGroup>
#include <QGraphicsDropShadowEffect>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMouseEvent>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "assets/art.h"
#include "windows/forms/form_widgets.h"
#include "passengers/ticket_kinds.h"
#include "play/game.h"
#include "career/level_values.h"
#include "windows/forms/say_player_text.h"

TEXT_CONTEXT("passengers::Settings");

namespace settings {

using namespace passengers;
using forms::say;

using forms::make;
using forms::place;

namespace {
const QColor kGrey(192, 192, 192);

const char* const kOptionCaptions[] = {
    PLAYER_TEXT_NOOP("Méně než 10 cestujících ve voze"), PLAYER_TEXT_NOOP("Méně než 20 cestujících ve voze"),
    PLAYER_TEXT_NOOP("Méně než 30 cestujících ve voze"), PLAYER_TEXT_NOOP("Méně než 40 cestujících ve voze"),
    PLAYER_TEXT_NOOP("Méně než 50 cestujících ve voze"), PLAYER_TEXT_NOOP("Méně než 60 cestujících ve voze"),
    PLAYER_TEXT_NOOP("Více než 60 cestujících ve voze"),
};
// The words of the legend, over its picture (which draws only the rules
// between the rows) so they speak the player's language: each kind's name
// in its row, and the two columns' heads pressed into the grey.
void writeLegend(QWidget* frame, int left, int top)
{
    auto word = [frame](const char* name, const QString& text, Qt::Alignment align, bool bold) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(11);
        font.setBold(bold);
        QLabel* l = forms::label(frame, name, text, align, font);
        // Clicks go to the legend beneath.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };
    for (int kind = 0; kind < kKinds; ++kind) {
        const std::string name = "Legenda" + std::to_string(kind + 1);
        QLabel* l = word(name.c_str(), say("passengers::Kind", kindNames()[static_cast<std::size_t>(kind)]),
                         Qt::AlignLeft | Qt::AlignVCenter, false);
        place(l, left + 75, top + 340 + 360 * kind, 2460, 330);
    }
    const char* heads[] = {PLAYER_TEXT_NOOP("Správných"), PLAYER_TEXT_NOOP("Špatných")};
    for (int column = 0; column < 2; ++column) {
        const std::string name = "LegendaSloupec" + std::to_string(column + 1);
        QLabel* l = word(name.c_str(), SAY(heads[column]), Qt::AlignCenter, true);
        auto* pressed = new QGraphicsDropShadowEffect(l);
        pressed->setColor(Qt::white);
        pressed->setOffset(0.5, 0.5);
        pressed->setBlurRadius(0);
        l->setGraphicsEffect(pressed);
        place(l, left + 2588 + 960 * column, top + 75, 960, 225);
    }
}

} // namespace

SettingsScreen::SettingsScreen(QWidget* parent, play::Game& game, std::function<void()> changed,
                               std::function<void()> openTimers)
    : game_(game),
      changed_(changed),
      openTimers_(std::move(openTimers))
{
    screen_ = forms::captionFrame(parent, "Frame11", SAY("Nastavení jízd"), kGrey);
    place(screen_, 0, 840, 9240, 5640);

    auto* ok = make<QPushButton>(screen_, "Command5", QStringLiteral("OK"));
    ok->setFont(forms::dialogFont());
    place(ok, 6240, 4560, 1215, 495);
    QObject::connect(ok, &QPushButton::clicked, screen_, [this, changed] {
        game_.confirmSettings();
        changed();
    });

    // The defaults back in every box and option; OK then takes them as
    // it takes what the player types.
    auto* defaults = make<QPushButton>(screen_, "Výchozí", SAY("Výchozí"));
    defaults->setFont(forms::dialogFont());
    defaults->setToolTip(SAY("Vrátí výchozí počet cestujících, počty dokladů a podíl bez jízdenky."));
    place(defaults, 7560, 4560, 1455, 495);
    QObject::connect(defaults, &QPushButton::clicked, screen_, [this] {
        game_.chooseSettings({});
        changed_();
    });

    auto* frame13 = forms::captionFrame(screen_, "Frame13", SAY("Počet jednotlivých druhů jízdních dokladů"), kGrey);
    place(frame13, 4080, 360, 4935, 3735);
    frame13->setAttribute(Qt::WA_NoMousePropagation);
    auto* legend = make<QLabel>(frame13, "Image4");
    art::show(legend, QStringLiteral("legend"));
    place(legend, 240, 360, 4455, 3135);
    writeLegend(frame13, 240, 360);
    // A row per kind, its valid column left of its invalid one.
    for (int stage = 0; stage < kStages; ++stage) {
        auto* box = make<QLineEdit>(frame13, stageCode(stage).c_str());
        box->setFont(forms::dialogFont());
        box->setAlignment(Qt::AlignCenter);
        // Whole numbers of up to three digits only; OK refuses an empty box.
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), box));
        place(box, stageIsInvalid(stage) ? 3840 : 2880, 720 + 360 * stageKind(stage), 855, 285);
        counts_[static_cast<std::size_t>(stage)] = box;
        // A screen reader names the box by its row and column.
        const QString kind = say("passengers::Kind", kindNames()[static_cast<std::size_t>(stageKind(stage))]);
        box->setAccessibleName(stageIsInvalid(stage) ? SAY("%1: počet neplatných").arg(kind)
                                                     : SAY("%1: počet platných").arg(kind));
        QObject::connect(box, &QLineEdit::textEdited, box, [this, stage](const QString& t) {
            game_.typeCount(stage, t.toStdString());
            changed_();
        });
    }
    // Under the counts, while every one is 0.
    nobodyBoards_ = forms::label(screen_, "NikdoNenastoupí", SAY("Se všemi počty 0 nenastoupí nikdo."),
                                 Qt::AlignLeft | Qt::AlignVCenter, forms::dialogFont());
    nobodyBoards_->setWordWrap(true);
    nobodyBoards_->setAttribute(Qt::WA_NoMousePropagation);
    place(nobodyBoards_, 4080, 4140, 4935, 390);

    // The share of passengers boarding without a ticket, left of OK; laid
    // out, so its words fit in any language.
    auto* ticketless = forms::plainFrame(screen_, "BezJízdenkyPanel", kGrey);
    ticketless->setAttribute(Qt::WA_NoMousePropagation);
    place(ticketless, 4080, 4620, 2100, 390);
    auto* share = new QHBoxLayout(ticketless);
    share->setContentsMargins(0, 0, 0, 0);
    share->setSpacing(forms::px(60));
    QLabel* shareCaption = forms::label(ticketless, "BezJízdenkyNadpis", SAY("Bez jízdenky"),
                                        Qt::AlignLeft | Qt::AlignVCenter, forms::dialogFont());
    ticketless_ = make<QLineEdit>(ticketless, "BezJízdenky");
    ticketless_->setFont(forms::dialogFont());
    shareCaption->setBuddy(ticketless_);
    ticketless_->setAlignment(Qt::AlignCenter);
    ticketless_->setFixedWidth(forms::px(435));
    ticketless_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), ticketless_));
    ticketless_->setToolTip(SAY("Podíl cestujících, kteří nastoupí bez jízdenky: 0 až 50 %."));
    QObject::connect(ticketless_, &QLineEdit::textEdited, ticketless_, [this](const QString& t) {
        game_.typeTicketless(t.toStdString());
        changed_();
    });
    share->addWidget(shareCaption);
    share->addWidget(ticketless_);
    share->addWidget(forms::label(ticketless, "BezJízdenkyProcent", QStringLiteral("%"),
                                  Qt::AlignLeft | Qt::AlignVCenter, forms::dialogFont()));
    share->addStretch();

    auto* frame12 = forms::captionFrame(screen_, "Frame12", SAY("Maximální počet cestujících"), kGrey);
    place(frame12, 240, 360, 3615, 3015);
    frame12->setAttribute(Qt::WA_NoMousePropagation);
    auto* group = new QButtonGroup(frame12);
    // The options are the form's Option11 to Option17, one for each limit
    // of passengers::kPassengerLimits in turn.
    for (std::size_t limit = 0; limit < options_.size(); ++limit) {
        const int number = 11 + static_cast<int>(limit);
        const std::string name = "Option" + std::to_string(number);
        auto* option = make<QRadioButton>(frame12, name.c_str(), SAY(kOptionCaptions[limit]));
        option->setFont(forms::dialogFont());
        place(option, 240, 360 * (static_cast<int>(limit) + 1), 3135, 255);
        group->addButton(option, number);
        options_[limit] = option;
        QObject::connect(option, &QRadioButton::clicked, option, [this, limit] {
            game_.choosePassengerLimit(static_cast<int>(limit));
            changed_();
        });
    }

    // The row of the other parts' panels, under the passenger limit's frame,
    // above the point of the bare background that opens the Timers window.
    panels_ = forms::plainFrame(screen_, "Panely", kGrey);
    // Above the bare background at (300, 5300), which opens the Timers
    // window.
    place(panels_, 240, 3405, 3720, 1875);
    auto* row = new QHBoxLayout(panels_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(forms::px(60));

    // The lines others add, along the foot, clear of the Timers' corner.
    lines_ = forms::plainFrame(screen_, "Řádky", kGrey);
    place(lines_, 1440, 5250, 6060, 345);
    auto* lines = new QVBoxLayout(lines_);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    lines_->hide();

    // Beneath Výchozí, right of the lines, a row for a panel as high as a
    // button (the keys).
    lowerPanels_ = forms::plainFrame(screen_, "PanelyDole", kGrey);
    place(lowerPanels_, 7560, 5115, 1455, 405);
    auto* lower = new QHBoxLayout(lowerPanels_);
    lower->setContentsMargins(0, 0, 0, 0);
    lower->setSpacing(forms::px(60));

    // Under the counts, the level the values are and what else it sets:
    // the flaws of the tickets and whether the day's bulletin holds. With
    // every count 0 (a level of the player's own) that line says so instead.
    level_ = forms::label(screen_, "ÚroveňHodnoty", {}, Qt::AlignLeft | Qt::AlignTop, forms::dialogFont());
    level_->setWordWrap(true);
    place(level_, 4080, 4110, 4935, 435);

    screen_->installEventFilter(this);
    screen_->raise();
    refresh();
}

QWidget* SettingsScreen::screen() const { return screen_; }

void SettingsScreen::addPanel(QWidget* panel) { putInRow(panels_, panel); }

void SettingsScreen::addLine(QWidget* line) { putInRow(lines_, line); }

void SettingsScreen::addLowerPanel(QWidget* panel) { putInRow(lowerPanels_, panel); }

void SettingsScreen::putInRow(QWidget* row, QWidget* w)
{
    w->setParent(row);
    w->setAttribute(Qt::WA_NoMousePropagation);
    row->layout()->addWidget(w);
    w->show();
    row->show();
}

bool SettingsScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == screen_ && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        openTimers_();
        return true;
    }
    return false;
}

void SettingsScreen::refresh()
{
    screen_->setVisible(game_.screen() == play::Screen::Settings);
    options_[static_cast<std::size_t>(game_.settings().passengerLimit())]->setChecked(true);
    for (std::size_t i = 0; i < counts_.size(); ++i) {
        const QString text = QString::fromStdString(game_.settings().countText(static_cast<int>(i)));
        if (counts_[i]->text() != text)
            counts_[i]->setText(text);
    }
    nobodyBoards_->setVisible(game_.settings().nobodyBoards());
    level_->setVisible(!game_.settings().nobodyBoards());
    const career::LevelValues values = career::levelValues(game_.level());
    forms::showText(level_,
                    SAY("Úroveň: %1. %2 %3")
                        .arg(forms::say(career::levelName(game_.level())), forms::say(career::flawsLine(values.flaws)),
                             forms::say(career::bulletinLine(values.bulletin))));
    const QString share = QString::fromStdString(game_.settings().ticketlessText());
    if (ticketless_->text() != share)
        ticketless_->setText(share);
}

} // namespace settings
