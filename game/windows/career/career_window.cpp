/*
 * Builds a window of tables, a summary and a chart once, then fills them from the journal on every
 * reload. The rides' digests are added up into one Record, and both the tables and the chart are
 * drawn from that copy, so switching the chart's level reads nothing from the journal. The radio
 * buttons drive the chart through their toggled signal, which reload uses too when it selects a
 * level. The widgets must exist before the first reload, which is why the constructor builds them.
 */
#include "windows/career/career_window.h"

#include "windows/forms/say.h"
#include "windows/forms/say_player_text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "assets/art.h"
#include "core/date_words.h"
#include "passengers/ticket_kinds.h"
#include "windows/career/net_points_chart.h"
#include "windows/forms/form_widgets.h"
#include "windows/journal/journal_texts.h"
#include "windows/forms/window_place.h"

TEXT_CONTEXT("career::CareerWindow");

namespace career {

using forms::make;

namespace {

using journal::texts::countText;

const QColor kGrey(192, 192, 192);

// The levels as the window lists them, the player's own settings last.
constexpr std::array<Level, 4> kLevels = {Level::Novice, Level::Conductor, Level::TrainManager, Level::Custom};
// Object names for the chart's radio buttons, matched to kLevels by index: a level added or moved
// there needs the same change here and in the size of chartLevels_.
constexpr std::array<const char*, 4> kChartNames = {"GrafNovacek", "GrafPruvodci", "GrafVlakvedouci", "GrafVlastni"};

// A read-only table in the look of the journal's: rows one line high,
// the column wide given the rest of the row.
QTableWidget* table(QWidget* parent, const char* name, const QStringList& headings, int wide = 0)
{
    auto* t = make<QTableWidget>(parent, name, 0, static_cast<int>(headings.size()));
    t->setFont(forms::dialogFont());
    t->setHorizontalHeaderLabels(headings);
    t->horizontalHeader()->setFont(forms::dialogFont());
    t->horizontalHeader()->setHighlightSections(false);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Has to follow the call for all columns above, which would otherwise set this one back to the
    // width of its contents.
    t->horizontalHeader()->setSectionResizeMode(wide, QHeaderView::Stretch);
    t->verticalHeader()->hide();
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Lowers the header's own minimum, so that it can't hold the rows above the one-line height
    // set next.
    t->verticalHeader()->setMinimumSectionSize(1);
    t->verticalHeader()->setDefaultSectionSize(QFontMetrics(t->font()).lineSpacing() + forms::px(90));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setWordWrap(false);
    return t;
}

// A table of as many rows as given asks for the room to show them all.
void askForRows(QTableWidget* t, int rows)
{
    // Adds up the heading, the rows, the frame's two edges and a horizontal scroll bar, so that
    // the bar, if it appears, doesn't cover the last row. It uses the default row height, so the
    // table must have its font and row size already.
    t->setMinimumHeight(t->horizontalHeader()->sizeHint().height() + rows * t->verticalHeader()->defaultSectionSize()
                        + 2 * t->frameWidth() + t->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

QVBoxLayout* column(QGroupBox* frame)
{
    auto* l = new QVBoxLayout(frame);
    const int caption = QFontMetrics(frame->font()).height();
    // Tops up only what the frame doesn't already keep free for its caption. With a caption 15
    // pixels high and the contents starting at 0, the margin is 15 pixels plus 60 twips; with the
    // contents starting at 20, it is the 60 twips alone.
    l->setContentsMargins(forms::px(120), std::max(0, caption - frame->contentsRect().top()) + forms::px(60),
                          forms::px(120), forms::px(120));
    l->setSpacing(forms::px(90));
    return l;
}

// The item belongs to nobody until the caller hands it to a table with setItem, which takes
// ownership. Numbers are set to the right so that their digits line up.
QTableWidgetItem* cell(const QString& text, bool number = false)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return item;
}

QString dayText(core::Day day) { return forms::say(core::dateWords(day)); }

// A ticket kind's name from its code; a code the game no longer knows, as
// it is.
QString kindText(const std::string& code)
{
    // Codes and names are parallel lists: the index where the code is found picks the name.
    for (std::size_t n = 0; n < passengers::kindCodes().size(); ++n)
        if (code == passengers::kindCodes()[n])
            return forms::say("passengers::Kind", passengers::kindNames()[n]);
    return QString::fromStdString(code);
}

// "jízdenka do jiné stanice: 14 z 15", a row of the table.
void showTally(QTableWidget* t, const QString& what, const Tally& tally)
{
    // Appends below the rows already there, so the caller empties the table before the first
    // tally.
    const int row = t->rowCount();
    t->insertRow(row);
    t->setItem(row, 0, cell(what));
    t->setItem(row, 1, cell(SAY("%1 z %2").arg(countText(tally.right), countText(tally.judged)), true));
    // A whole percentage, rounded down: 14 of 15 gives 1400 / 15 = 93. The divisor is at least 1,
    // so a tally with nothing judged shows 0 rather than dividing by zero, and 100LL keeps the
    // product from overflowing an int.
    t->setItem(row, 2,
               cell(QStringLiteral("%1 %").arg(countText(100LL * tally.right / std::max(1, tally.judged))), true));
    t->item(row, 0)->setToolTip(SAY("%1: %2 z %3").arg(what, countText(tally.right), countText(tally.judged)));
}

} // namespace

// A window without a Qt parent; the main window is kept only to show this one over it. The journal
// is held by reference and must outlive the window.
CareerWindow::CareerWindow(journal::Journal& journal, QWidget* mainWindow)
    : QWidget(nullptr),
      journal_(journal),
      mainWindow_(mainWindow)
{
    forms::ownWindow(this, "KarieraOkno", SAY("Kariéra"), Qt::Window, art::windowIcon());
    forms::paintBackground(this, kGrey);
    setFont(forms::dialogFont());
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(forms::px(120), forms::px(60), forms::px(120), forms::px(120));
    grid->setSpacing(forms::px(120));
    build(*grid);
    resize(forms::px(11880), forms::px(8715));
}

void CareerWindow::build(QGridLayout& grid)
{
    auto* summaryFrame = forms::captionFrame(this, "FramePrehled", SAY("Přehled"), kGrey);
    grid.addWidget(summaryFrame, 0, 0);
    QVBoxLayout* summaryColumn = column(summaryFrame);
    summary_ =
        forms::label(summaryFrame, "Prehled", {}, Qt::AlignLeft | Qt::AlignTop, forms::arial(forms::FontSize::Caption));
    summaryColumn->addWidget(summary_);
    problem_ = forms::label(summaryFrame, "Problem", {}, Qt::AlignLeft | Qt::AlignVCenter, forms::dialogFont(), kGrey);
    problem_->setWordWrap(true);
    problem_->hide();
    summaryColumn->addWidget(problem_);
    // Takes up the spare height, so the summary and the problem stay together at the top.
    summaryColumn->addStretch();

    auto* ranksFrame = forms::captionFrame(this, "FrameHodnosti", SAY("Hodnost na každé úrovni"), kGrey);
    grid.addWidget(ranksFrame, 0, 1);
    // Column 4, the next rank with its conditions, holds the longest text and so gets the spare
    // width.
    ranks_ = table(ranksFrame, "Hodnosti",
                   {SAY("Úroveň"), SAY("Hodnost"), SAY("Celé jízdy"), SAY("Čisté body"), SAY("Další hodnost")}, 4);
    askForRows(ranks_, static_cast<int>(kLevels.size()));
    column(ranksFrame)->addWidget(ranks_);

    auto* flawsFrame = forms::captionFrame(this, "FrameChyby", SAY("Správně posouzené podle chyby"), kGrey);
    grid.addWidget(flawsFrame, 1, 0);
    flaws_ = table(flawsFrame, "PresnostChyby", {SAY("Chyba jízdenky"), SAY("Správně"), SAY("Podíl")});
    column(flawsFrame)->addWidget(flaws_);

    auto* kindsFrame = forms::captionFrame(this, "FrameDruhy", SAY("Správně posouzené podle druhu"), kGrey);
    grid.addWidget(kindsFrame, 1, 1);
    kinds_ = table(kindsFrame, "PresnostDruhy", {SAY("Druh jízdenky"), SAY("Správně"), SAY("Podíl")});
    column(kindsFrame)->addWidget(kinds_);

    auto* chartFrame = forms::captionFrame(this, "FrameGrafUrovne", SAY("Posledních 30 jízd: čisté body"), kGrey);
    grid.addWidget(chartFrame, 2, 0);
    QVBoxLayout* chartColumn = column(chartFrame);
    auto* levels = new QHBoxLayout;
    for (std::size_t n = 0; n < kLevels.size(); ++n) {
        chartLevels_[n] = make<QRadioButton>(chartFrame, kChartNames[n], forms::say(levelName(kLevels[n])));
        chartLevels_[n]->setFont(forms::dialogFont());
        levels->addWidget(chartLevels_[n]);
        const Level level = kLevels[n];
        // toggled comes from the button being switched off as well as from the one switched on;
        // only the latter may draw. The level is captured by value because the loop's variable is
        // gone by the time of a click.
        connect(chartLevels_[n], &QRadioButton::toggled, this, [this, level](bool on) {
            if (on)
                showChart(level);
        });
    }
    levels->addStretch();
    chartColumn->addLayout(levels);
    chart_ = new NetPointsChart(chartFrame);
    chart_->setMinimumSize(forms::px(2400), forms::px(1200));
    // The stretch of 1 gives the chart the height the row of buttons leaves.
    chartColumn->addWidget(chart_, 1);

    auto* milestonesFrame = forms::captionFrame(this, "FrameMilniky", SAY("Milníky"), kGrey);
    grid.addWidget(milestonesFrame, 2, 1);
    milestones_ = table(milestonesFrame, "Milniky", {SAY("Milník"), SAY("Dosaženo")});
    askForRows(milestones_, static_cast<int>(kMilestones.size()));
    column(milestonesFrame)->addWidget(milestones_);

    // The ranks' table, the widest, on the right.
    grid.setColumnStretch(0, 2);
    grid.setColumnStretch(1, 3);
}

void CareerWindow::showOver(Level chartLevel)
{
    // Filled before it is shown, so the window doesn't appear with the figures of its last
    // showing.
    reload(chartLevel);
    forms::showOver(*this, *mainWindow_);
}

void CareerWindow::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(e);
}

void CareerWindow::reload(Level chartLevel)
{
    const std::optional<std::vector<RideDigest>> rides = journal_.digests();
    // When the digests can't be read, an empty record replaces the old one, so no stale figures
    // stand beside the problem's message.
    record_ = rides ? recordOf(*rides) : Record {};
    showRecord();
    // The level must be one of kLevels, since its index there picks the button:
    // Level::TrainManager gives 2, the third one.
    const auto at = std::find(kLevels.begin(), kLevels.end(), chartLevel) - kLevels.begin();
    QRadioButton* chosen = chartLevels_[static_cast<std::size_t>(at)];
    // Checking a button that is already checked emits no toggled, so the chart would keep its old
    // bars after a fresh read; it is drawn directly then. Otherwise the signal draws it.
    if (chosen->isChecked())
        showChart(chartLevel);
    else
        chosen->setChecked(true);

    const journal::JournalProblem& failed = journal_.lastProblem();
    // The last failure takes precedence over the read-only notice, as there is room for one
    // message. A journal that is closed without either gets a text of its own below.
    const journal::JournalProblem& p = failed ? failed : journal_.readOnlyProblem();
    if (p || !journal_.isOpen()) {
        problem_->setText(p ? journal::playerMessage(p) : SAY("Deník jízd není otevřen."));
        problem_->show();
    } else {
        // An earlier reload may have left the message showing.
        problem_->hide();
    }
}

void CareerWindow::showRecord()
{
    const Record& r = record_;
    // The duty time is kept in milliseconds and shown in hours to one decimal place, with the
    // locale's decimal sign: 5400000 ms is 1.5 hours.
    summary_->setText(SAY("Jízd: %1\nHodin ve službě: %2\nProjeté linky: %3 z %4\nSplněné cíle: %5 z %6\n"
                          "Správně posouzených za sebou: %7")
                          .arg(countText(r.rides()),
                               QLocale().toString(static_cast<double>(r.dutyMs()) / 3600000.0, 'f', 1),
                               countText(static_cast<long long>(r.linesRidden().size())), countText(Record::kLines),
                               countText(r.goalsMet()), countText(r.goalsSet()), countText(r.rightInARow())));

    // Dropping all rows deletes their items too; without it each reload would append the levels
    // again.
    ranks_->setRowCount(0);
    for (Level level : kLevels) {
        const LevelRecord& at = r.level(level);
        const int row = ranks_->rowCount();
        ranks_->insertRow(row);
        ranks_->setItem(row, 0, cell(forms::say(levelName(level))));
        ranks_->setItem(row, 1, cell(forms::say(rankName(at.rank))));
        ranks_->setItem(row, 2, cell(countText(at.fullRides), true));
        ranks_->setItem(row, 3, cell(countText(at.netPoints), true));
        // The dash stays when no step lies above the rank held. Otherwise the first higher step
        // wins, so this relies on rankSteps() running from the lowest rank up.
        QString next = QStringLiteral("–");
        for (const RankStep& step : rankSteps()) {
            if (step.rank > at.rank) {
                next = SAY("%1 (celé jízdy: %2, čisté body: %3)")
                           .arg(forms::say(rankName(step.rank)), countText(step.fullRides), countText(step.netPoints));
                break;
            }
        }
        ranks_->setItem(row, 4, cell(next));
        ranks_->item(row, 4)->setToolTip(next);
    }

    flaws_->setRowCount(0);
    // Going through flawWords() rather than the tallies fixes the order of the rows; a flaw
    // without a tally gets no row.
    for (const std::string& word : flawWords())
        if (const auto it = r.byFlaw().find(word); it != r.byFlaw().end())
            showTally(flaws_, forms::say(flawFamilyName(word)), it->second);
    kinds_->setRowCount(0);
    for (const auto& [code, tally] : r.byKind())
        showTally(kinds_, kindText(code), tally);

    milestones_->setRowCount(0);
    for (Milestone m : kMilestones) {
        const int row = milestones_->rowCount();
        milestones_->insertRow(row);
        milestones_->setItem(row, 0, cell(forms::say(milestoneName(m))));
        const std::optional<core::Day> day = r.reached(m);
        milestones_->setItem(row, 1, cell(day ? dayText(*day) : SAY("zatím ne")));
    }
}

void CareerWindow::showChart(Level level)
{
    const std::deque<int>& nets = record_.level(level).lastNets;
    // The braces copy the deque into a vector, so the chart keeps its own figures when the next
    // reload replaces record_.
    chart_->setNets({nets.begin(), nets.end()});
}

} // namespace career
