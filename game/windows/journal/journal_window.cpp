#include "windows/journal/journal_window.h"

#include "windows/forms/say.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "assets/art.h"
#include "windows/forms/form_widgets.h"
#include "windows/forms/window_place.h"
#include "windows/journal/journal_texts.h"
#include "windows/journal/points_chart.h"

TEXT_CONTEXT("journal::JournalWindow");

namespace journal {

using forms::make;

namespace {

const QColor kGrey(192, 192, 192);

// A read-only table in the look of the game's text boxes: white cells,
// grey headings, whole rows selected, each row as high as lines of text.
// Its columns take what their heading and cells need (askForColumns), the
// wide one the rest of the row. Nothing is measured again by the table
// itself at a page turn or a click: a page of rows costs the same at any
// size of the journal.
QTableWidget* table(QWidget* parent, const char* name, const QStringList& headings, int wide, int lines = 1)
{
    auto* t = make<QTableWidget>(parent, name, 0, static_cast<int>(headings.size()));
    t->setFont(forms::dialogFont());
    t->setHorizontalHeaderLabels(headings);
    t->horizontalHeader()->setFont(forms::dialogFont());
    t->horizontalHeader()->setHighlightSections(false);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->horizontalHeader()->setSectionResizeMode(wide, QHeaderView::Stretch);
    t->verticalHeader()->hide();
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->setMinimumSectionSize(1);
    t->verticalHeader()->setDefaultSectionSize(lines * QFontMetrics(t->font()).lineSpacing() + forms::px(90));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setWordWrap(true);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return t;
}

// A framed part of the window with its caption, laid out in a column.
QVBoxLayout* column(QGroupBox* frame)
{
    auto* l = new QVBoxLayout(frame);
    const int caption = QFontMetrics(frame->font()).height();
    l->setContentsMargins(forms::px(120), std::max(0, caption - frame->contentsRect().top()) + forms::px(60),
                          forms::px(120), forms::px(120));
    l->setSpacing(forms::px(90));
    return l;
}

// The table asks for the room its columns need, the wide one at least a
// few words, so no column is ever cut off at its right edge.
void askForColumns(QTableWidget* t, int wide)
{
    const QFontMetrics fm(t->font());
    const int margins = 2 * t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + forms::px(120);
    int width = 2 * t->frameWidth() + t->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int c = 0; c < t->columnCount(); ++c) {
        int column = t->horizontalHeader()->sectionSizeHint(c);
        for (int row = 0; row < t->rowCount(); ++row) {
            if (const QTableWidgetItem* item = t->item(row, c))
                for (const QString& line : item->text().split(QLatin1Char('\n')))
                    column = std::max(column, fm.horizontalAdvance(line) + margins);
        }
        width += c == wide ? std::min(column, forms::px(2700)) : column;
        if (c != wide)
            t->horizontalHeader()->resizeSection(c, column);
    }
    t->setMinimumWidth(width);
}

QTableWidgetItem* cell(const QString& text, bool number = false)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return item;
}

} // namespace

JournalWindow::JournalWindow(Journal& journal, QWidget* mainWindow)
    : QWidget(nullptr),
      journal_(journal),
      mainWindow_(mainWindow)
{
    forms::ownWindow(this, "DenikJizd", SAY("Deník jízd"), Qt::Window, art::windowIcon());
    forms::paintBackground(this, kGrey);
    setFont(forms::dialogFont());
    // Laid out, so a longer language or a larger font finds its room; the
    // rides on the left, what they add up to on the right.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(forms::px(120), forms::px(60), forms::px(120), forms::px(120));
    grid->setSpacing(forms::px(120));
    buildRides(*grid);
    buildTotals(*grid);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    grid->setRowStretch(2, 1);
    // As large as the main window, where the screen has the room.
    resize(forms::px(11880), forms::px(8715));
}

void JournalWindow::buildRides(QGridLayout& grid)
{
    auto* frame = forms::captionFrame(this, "FrameJizdy", SAY("Jízdy"), kGrey);
    grid.addWidget(frame, 0, 0, 2, 1);
    QVBoxLayout* ridesColumn = column(frame);
    rides_ = table(frame, "Jizdy",
                   {SAY("Datum"), SAY("Linka"), SAY("Úsek"), SAY("Body"), SAY("Trestné"), SAY("Klas."), SAY("Zpoždění"),
                    SAY("Konec"), SAY("Prodáno"), SAY("Tržba")},
                   2, 2);
    ridesColumn->addWidget(rides_, 1);
    QObject::connect(rides_, &QTableWidget::currentCellChanged, this,
                     [this](int row, int, int, int) { showStations(row); });

    problem_ = forms::label(frame, "Problem", {}, Qt::AlignLeft | Qt::AlignVCenter, forms::dialogFont(), kGrey);
    problem_->setWordWrap(true);
    problem_->hide();
    ridesColumn->addWidget(problem_);

    newer_ = make<QPushButton>(frame, "Novejsi", SAY("<< Novější"));
    older_ = make<QPushButton>(frame, "Starsi", SAY("Starší >>"));
    pageLabel_ = forms::label(frame, "Stranka", {}, Qt::AlignRight | Qt::AlignVCenter, forms::dialogFont());
    auto* pages = new QHBoxLayout;
    for (QPushButton* b : {newer_, older_}) {
        b->setFont(forms::dialogFont());
        b->setMinimumSize(forms::px(1335), forms::px(375));
        pages->addWidget(b);
    }
    pages->addStretch();
    pages->addWidget(pageLabel_);
    ridesColumn->addLayout(pages);
    QObject::connect(newer_, &QPushButton::clicked, this, [this] { showPage(first_ - kPageSize); });
    QObject::connect(older_, &QPushButton::clicked, this, [this] { showPage(first_ + kPageSize); });

    auto* stationsFrame = forms::captionFrame(this, "FrameStanice", SAY("Stanice vybrané jízdy"), kGrey);
    grid.addWidget(stationsFrame, 2, 0);
    QVBoxLayout* stationsColumn = column(stationsFrame);
    stationsCaption_ =
        forms::label(stationsFrame, "JizdaVybrana", {}, Qt::AlignLeft | Qt::AlignVCenter, forms::dialogFont());
    stationsCaption_->setWordWrap(true);
    stationsColumn->addWidget(stationsCaption_);
    stations_ =
        table(stationsFrame, "Stanice", {SAY("Stanice"), SAY("Jízdní řád"), SAY("Skutečnost"), SAY("Zpoždění")}, 0);
    stationsColumn->addWidget(stations_, 1);
}

void JournalWindow::buildTotals(QGridLayout& grid)
{
    auto* totalsFrame = forms::captionFrame(this, "FrameCelkem", SAY("Celkem"), kGrey);
    grid.addWidget(totalsFrame, 0, 1);
    totals_ =
        forms::label(totalsFrame, "Celkem", {}, Qt::AlignLeft | Qt::AlignTop, forms::arial(forms::FontSize::Caption));
    totals_->setContentsMargins(0, 0, 0, forms::px(30));
    column(totalsFrame)->addWidget(totals_);

    auto* bestFrame = forms::captionFrame(this, "FrameNejlepsi", SAY("Nejlepší jízda na lince"), kGrey);
    grid.addWidget(bestFrame, 1, 1);
    // Rides compare only at one level and with the same hurry: a line's
    // best at each.
    best_ = table(bestFrame, "Nejlepsi", {SAY("Linka"), SAY("Úroveň"), SAY("Body"), SAY("Trestné"), SAY("Datum")}, 4);
    column(bestFrame)->addWidget(best_);

    auto* chartFrame = forms::captionFrame(this, "FrameGraf", SAY("Poslední jízdy"), kGrey);
    grid.addWidget(chartFrame, 2, 1);
    QVBoxLayout* chartColumn = column(chartFrame);
    // The chart shows the points or the takings, as the player chooses.
    auto* measures = new QHBoxLayout;
    auto* points = make<QRadioButton>(chartFrame, "GrafBody", SAY("Body"));
    auto* takings = make<QRadioButton>(chartFrame, "GrafTrzba", SAY("Tržba"));
    for (QRadioButton* b : {points, takings}) {
        b->setFont(forms::dialogFont());
        measures->addWidget(b);
    }
    measures->addStretch();
    points->setChecked(true);
    chartColumn->addLayout(measures);
    chart_ = new PointsChart(chartFrame);
    chart_->setMinimumSize(forms::px(3000), forms::px(2000));
    chartColumn->addWidget(chart_);
    connect(points, &QRadioButton::toggled, this,
            [this](bool on) { chart_->setMeasure(on ? PointsChart::Measure::Points : PointsChart::Measure::Takings); });
}

void JournalWindow::showOver()
{
    reload();
    forms::showOver(*this, *mainWindow_);
}

void JournalWindow::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(e);
}

void JournalWindow::reload()
{
    // Read with the best rides, not at every page: they change only with
    // the rides.
    grades_ = journal_.gradesByTerms();
    best_->setRowCount(0);
    for (const RideRecord& r : journal_.bestRidePerLine()) {
        const int row = best_->rowCount();
        best_->insertRow(row);
        best_->setItem(row, 0, cell(QString::number(r.line), true));
        best_->setItem(row, 1, cell(texts::termsText(r.terms)));
        best_->setItem(row, 2, cell(QString::number(r.totals.points), true));
        best_->setItem(row, 3, cell(QString::number(r.totals.penalty), true));
        best_->setItem(row, 4, cell(texts::departureDateText(r)));
        best_->item(row, 0)->setToolTip(texts::sectionText(r));
    }
    askForColumns(best_, 4);
    // The chart's rides oldest first, each with its number in the journal.
    const RidesPage last = journal_.ridesPage(kChartRides, 0);
    std::vector<PointsChart::Bar> bars;
    for (int i = static_cast<int>(last.rides.size()) - 1; i >= 0; --i) {
        // A ride that cannot be read has no figures to draw.
        if (last.rides[static_cast<std::size_t>(i)].unreadable == Unreadable::None)
            bars.push_back({last.rides[static_cast<std::size_t>(i)], last.total - i});
    }
    chart_->setRides(std::move(bars));
    showPage(0);

    // Whatever the journal could not do, said in the window too, and that
    // it can only be read.
    const JournalProblem& failed = journal_.lastProblem();
    const JournalProblem& p = failed ? failed : journal_.readOnlyProblem();
    if (p || !journal_.isOpen()) {
        problem_->setText(p ? playerMessage(p) : SAY("Deník jízd není otevřen."));
        problem_->show();
    } else {
        problem_->hide();
    }
}

void JournalWindow::showPage(int first)
{
    first_ = std::max(0, first);
    rides_->setRowCount(0);
    // The rides and their count read at one moment, so the heading
    // says exactly which rides the page holds.
    RidesPage read = journal_.ridesPage(kPageSize, first_);
    if (first_ > 0 && read.rides.empty() && read.total > 0) {
        // Rides went away since (another copy of the game put a damaged
        // file aside): the last page there is.
        first_ = (read.total - 1) / kPageSize * kPageSize;
        read = journal_.ridesPage(kPageSize, first_);
    }
    page_ = std::move(read.rides);
    total_ = read.total;
    showTotals(read.totals);
    const std::vector<RideRecord>& page = page_;
    rides_->setRowCount(static_cast<int>(page.size()));
    for (int row = 0; row < static_cast<int>(page.size()); ++row) {
        const RideRecord& r = page[static_cast<std::size_t>(row)];
        if (r.unreadable != Unreadable::None) {
            // Its number and why, and no figure that would not be true.
            rides_->setItem(row, 0, cell(texts::unreadableText(r.id)));
            rides_->setItem(row, 2, cell(texts::unreadableWhy(r.unreadable)));
            for (int column : {1, 3, 4, 5, 6, 7, 8, 9})
                rides_->setItem(row, column, cell({}));
            continue;
        }
        rides_->setItem(row, 0, cell(texts::departureText(r)));
        rides_->setItem(row, 1, cell(QString::number(r.line), true));
        // The section on two lines, so its names are never cut short.
        rides_->setItem(row, 2,
                        cell(QString::fromStdString(r.from) + QStringLiteral(" –\n") + QString::fromStdString(r.to)));
        rides_->setItem(row, 3, cell(QString::number(r.totals.points), true));
        rides_->setItem(row, 4, cell(QString::number(r.totals.penalty), true));
        rides_->setItem(row, 5, cell(texts::gradeText(r.grade), true));
        rides_->setItem(row, 6, cell(texts::delayText(r.endDelay), true));
        rides_->setItem(row, 7, cell(texts::endingText(r.ending)));
        // The sales: tickets sold, and on their tip those sold wrong and
        // the passengers who left without one.
        rides_->setItem(row, 8, cell(QString::number(r.totals.sold), true));
        rides_->setItem(row, 9, cell(SAY("%1 Kč").arg(QString::number(r.totals.takings)), true));
        const QString sales = SAY("Prodané jízdenky: %1, chybně: %2; bez jízdenky vystoupilo: %3")
                                  .arg(QString::number(r.totals.sold), QString::number(r.totals.soldWrong),
                                       QString::number(r.totals.unserved));
        rides_->item(row, 8)->setToolTip(sales);
        rides_->item(row, 9)->setToolTip(sales);
        rides_->item(row, 2)->setToolTip(texts::sectionText(r) + QStringLiteral(": ") + texts::endingText(r.ending));
    }
    askForColumns(rides_, 2);
    newer_->setEnabled(first_ > 0);
    older_->setEnabled(first_ + kPageSize < total_);
    pageLabel_->setText(page.empty() ? SAY("Zatím žádné jízdy.")
                                     : SAY("Jízdy %1–%2 z %3")
                                           .arg(texts::countText(first_ + 1),
                                                texts::countText(first_ + static_cast<long long>(page.size())),
                                                texts::countText(total_)));
    if (page.empty())
        showStations(-1);
    else
        rides_->setCurrentCell(0, 0);
}

void JournalWindow::showTotals(const JournalTotals& t)
{
    const QString average = t.averageGrade > 0 ? QLocale().toString(t.averageGrade, 'f', 1) : QStringLiteral("–");
    QString text =
        SAY("Jízd: %1\nZkontrolovaných jízdenek: %2\nZískaných bodů: %3\n"
            "Trestných bodů: %4\nPrůměrná klasifikace: %5\n"
            "Prodaných jízdenek: %6\nTržba: %7 Kč")
            .arg(texts::countText(t.rides), texts::countText(t.tickets), texts::countText(t.points),
                 texts::countText(t.penalty), average, texts::countText(t.sold), texts::countText(t.takings));
    // Rides of several levels: each level's average apart, as they compare.
    if (grades_.size() > 1) {
        text += QLatin1Char('\n') + SAY("Průměrná klasifikace podle úrovně:");
        for (const GradeAtTerms& g : grades_)
            text += QLatin1Char('\n')
                + SAY("   %1: %2").arg(texts::termsText(g.terms), QLocale().toString(g.averageGrade, 'f', 1));
    }
    totals_->setText(text);
}

void JournalWindow::showStations(int row)
{
    stations_->setRowCount(0);
    if (row < 0 || row >= static_cast<int>(page_.size())) {
        stationsCaption_->setText(page_.empty() ? QString() : SAY("Vyberte jízdu v seznamu."));
        return;
    }
    const RideRecord& r = page_[static_cast<std::size_t>(row)];
    if (r.unreadable != Unreadable::None) {
        stationsCaption_->setText(texts::unreadableText(r.id) + QStringLiteral(": ")
                                  + texts::unreadableWhy(r.unreadable));
        return;
    }
    const std::vector<StationRecord> list = journal_.stations(r.id);
    stationsCaption_->setText(
        SAY("%1, linka %2, %3: %4")
            .arg(texts::departureText(r), QString::number(r.line), texts::sectionText(r), texts::endingText(r.ending)));
    stations_->setRowCount(static_cast<int>(list.size()));
    for (int n = 0; n < static_cast<int>(list.size()); ++n) {
        const StationRecord& s = list[static_cast<std::size_t>(n)];
        if (s.unreadable != Unreadable::None) {
            stations_->setItem(n, 0, cell(texts::unreadableWhy(s.unreadable)));
            for (int column : {1, 2, 3})
                stations_->setItem(n, column, cell({}));
            continue;
        }
        stations_->setItem(n, 0, cell(QString::fromStdString(s.station)));
        stations_->setItem(n, 1, cell(texts::clockText(s.timetabled), true));
        stations_->setItem(n, 2, cell(texts::clockText(s.actual), true));
        stations_->setItem(n, 3, cell(texts::delayText(s.delay), true));
    }
    askForColumns(stations_, 0);
    if (list.empty())
        stationsCaption_->setText(stationsCaption_->text() + SAY(" (žádná stanice)"));
}

} // namespace journal
