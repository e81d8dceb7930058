/*
 * Shows the journal in a window of fixed size: a page of rides with the stations of the selected
 * one below, and totals, best rides and a chart beside them. The constructor builds the widgets
 * empty; reload() reads the journal, fills them and ends with the first page. showPage() keeps
 * that page in page_ and selects its first row. That selection, like a click by the player,
 * reaches showStations() through the table's signal, and the row is looked up in page_, so page_
 * must be replaced before a row is selected.
 */
#include "journal/ui/journal_window.h"

#include "forms/say.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

#include "assets/art.h"
#include "forms/form_widgets.h"
#include "journal/ui/journal_texts.h"
#include "journal/ui/points_chart.h"

namespace journal {

using forms::say;

using forms::make;
using forms::place;

namespace {

const QColor kGrey(192, 192, 192);

// A read-only table in the look of the game's text boxes: white cells,
// grey headings, whole rows selected.
QTableWidget* table(QWidget* parent, const char* name, const QStringList& headings, const std::vector<int>& widths,
                    int twipsWidth)
{
    // The headings must be one more than the widths: the last column, at index widths.size(), gets
    // whatever the others leave over. The widths are pixels already, while twipsWidth still has to
    // go through forms::px().
    auto* t = make<QTableWidget>(parent, name, 0, static_cast<int>(headings.size()));
    t->setFont(forms::dialogFont());
    t->setHorizontalHeaderLabels(headings);
    t->horizontalHeader()->setFont(forms::dialogFont());
    t->horizontalHeader()->setHighlightSections(false);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(17);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setWordWrap(false);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is there even when the rows fit, so its width can be taken off the room for the
    // columns whatever the table holds.
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Every column its width, or more where its heading needs it (in
    // English); the last takes the rest of the row.
    int rest = forms::px(twipsWidth) - 2 - t->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QFontMetrics fm(t->horizontalHeader()->font());
    const int margins = 2 * t->style()->pixelMetric(QStyle::PM_HeaderMargin) + 2;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        // A column given 36 whose heading needs 50 becomes 50 wide, and the 14 pixels more come
        // out of the last column through rest.
        const int width = std::max(widths[c], fm.horizontalAdvance(headings[static_cast<int>(c)]) + margins);
        t->setColumnWidth(static_cast<int>(c), width);
        rest -= width;
    }
    t->setColumnWidth(static_cast<int>(widths.size()), rest);
    return t;
}

// The item has no owner until setItem() hands it to a table, which then deletes it when its row
// goes.
QTableWidgetItem* cell(const QString& text, bool number = false)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return item;
}

// Groups the digits by the default locale, so 12345 reads 12,345 in English. The table cells use
// QString::number() instead, which never groups.
QString number(long long n)
{
    return QLocale().toString(n);
}

} // namespace

// Reads nothing from the journal, so the tables stay empty until reload() is called. The window
// has no parent widget, so no other widget deletes it.
JournalWindow::JournalWindow(Journal& journal) : QWidget(nullptr), journal_(journal)
{
    setObjectName(QStringLiteral("DenikJizd"));
    setWindowTitle(say("journal::JournalWindow", "Deník jízd"));
    setWindowIcon(art::windowIcon());
    // CustomizeWindowHint drops the default title bar buttons, leaving those named here: a title
    // and a close button, with none to maximise a window whose size is fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(forms::px(11880), forms::px(8715));
    forms::paintBackground(this, kGrey);
    setFont(forms::dialogFont());
    buildRides();
    buildTotals();
}

void JournalWindow::buildRides()
{
    auto* frame = forms::captionFrame(this, "FrameJizdy", say("journal::JournalWindow", "Jízdy"), kGrey);
    place(frame, 120, 60, 7560, 4920);
    rides_ = table(frame, "Jizdy",
                   {say("journal::JournalWindow", "Datum"), say("journal::JournalWindow", "Linka"), say("journal::JournalWindow", "Úsek"),
                    say("journal::JournalWindow", "Body"),
                    say("journal::JournalWindow", "Trestné"), say("journal::JournalWindow", "Klas."), say("journal::JournalWindow", "Zpoždění")},
                   {106, 34, 150, 36, 46, 32}, 7320);
    place(rides_, 120, 300, 7320, 4020);
    // Comes for clicks, arrow keys and setCurrentCell() alike, and with row -1 when the table is
    // emptied. No cell exists yet, so it cannot call showStations() before stations_ is made
    // below.
    QObject::connect(rides_, &QTableWidget::currentCellChanged, this,
                     [this](int row, int, int, int) { showStations(row); });

    newer_ = make<QPushButton>(frame, "Novejsi", say("journal::JournalWindow", "<< Novější"));
    place(newer_, 120, 4440, 1335, 375);
    older_ = make<QPushButton>(frame, "Starsi", say("journal::JournalWindow", "Starší >>"));
    place(older_, 1560, 4440, 1335, 375);
    for (QPushButton* b : {newer_, older_})
        b->setFont(forms::dialogFont());
    // No check of the bounds is needed here: showPage() raises a negative start to 0 and switches
    // each button off at its end of the list.
    QObject::connect(newer_, &QPushButton::clicked, this, [this] { showPage(first_ - kPageSize); });
    QObject::connect(older_, &QPushButton::clicked, this, [this] { showPage(first_ + kPageSize); });
    pageLabel_ = forms::label(frame, "Stranka", {}, Qt::AlignRight | Qt::AlignVCenter, forms::dialogFont());
    place(pageLabel_, 3000, 4440, 4440, 375);

    auto* stationsFrame = forms::captionFrame(this, "FrameStanice", say("journal::JournalWindow", "Stanice vybrané jízdy"), kGrey);
    place(stationsFrame, 120, 5040, 7560, 3555);
    stationsCaption_ = forms::label(stationsFrame, "JizdaVybrana", {}, Qt::AlignLeft | Qt::AlignVCenter,
                                    forms::dialogFont());
    place(stationsCaption_, 120, 270, 7320, 255);
    stations_ = table(stationsFrame, "Stanice",
                      {say("journal::JournalWindow", "Stanice"), say("journal::JournalWindow", "Jízdní řád"), say("journal::JournalWindow", "Skutečnost"),
                       say("journal::JournalWindow", "Zpoždění")},
                      {210, 80, 80}, 7320);
    place(stations_, 120, 570, 7320, 2865);
}

void JournalWindow::buildTotals()
{
    auto* totalsFrame = forms::captionFrame(this, "FrameCelkem", say("journal::JournalWindow", "Celkem"), kGrey);
    place(totalsFrame, 7800, 60, 3960, 1680);
    totals_ = forms::label(totalsFrame, "Celkem", {}, Qt::AlignLeft | Qt::AlignTop, forms::arial(forms::FontSize::Caption));
    place(totals_, 120, 300, 3720, 1320);

    auto* bestFrame = forms::captionFrame(this, "FrameNejlepsi", say("journal::JournalWindow", "Nejlepší jízda na lince"), kGrey);
    place(bestFrame, 7800, 1800, 3960, 3180);
    best_ = table(bestFrame, "Nejlepsi",
                  {say("journal::JournalWindow", "Linka"), say("journal::JournalWindow", "Body"),
                   say("journal::JournalWindow", "Trestné"), say("journal::JournalWindow", "Datum")},
                  {38, 38, 46}, 3720);
    place(best_, 120, 300, 3720, 2760);

    auto* chartFrame = forms::captionFrame(this, "FrameGraf", say("journal::JournalWindow", "Body posledních jízd"), kGrey);
    place(chartFrame, 7800, 5040, 3960, 3555);
    chart_ = new PointsChart(chartFrame);
    place(chart_, 120, 300, 3720, 3135);

    // A child of the window and not of a frame, because reload() lays it over the foot of the
    // rides frame. It takes no room in the layout while hidden.
    problem_ = forms::label(this, "Problem", {}, Qt::AlignLeft | Qt::AlignVCenter, forms::dialogFont(), kGrey);
    problem_->setWordWrap(true);
    problem_->hide();
}

// Reads everything afresh and goes back to the newest rides, whatever page was shown. The problem
// is asked for last, after the reads above have had their chance to fail.
void JournalWindow::reload()
{
    const JournalTotals t = journal_.totals();
    // An average that is not above zero is shown as a dash; any other gets one decimal in the
    // locale's style, 1.5 as "1,5" in Czech.
    const QString average = t.averageGrade > 0 ? QLocale().toString(t.averageGrade, 'f', 1)
                                               : QStringLiteral("–");
    totals_->setText(say("journal::JournalWindow", "Jízd: %1\nZkontrolovaných jízdenek: %2\nZískaných bodů: %3\n"
                                    "Trestných bodů: %4\nPrůměrná klasifikace: %5")
                         .arg(number(t.rides), number(t.tickets), number(t.points), number(t.penalty), average));

    best_->setRowCount(0);
    for (const RideRecord& r : journal_.bestRidePerLine()) {
        const int row = best_->rowCount();
        best_->insertRow(row);
        best_->setItem(row, 0, cell(QString::number(r.line), true));
        best_->setItem(row, 1, cell(QString::number(r.points), true));
        best_->setItem(row, 2, cell(QString::number(r.penalty), true));
        best_->setItem(row, 3, cell(texts::departureDateText(r)));
        // The section has no column in this table, so it goes into a tooltip on the line number.
        // The item must be set before this, as item() gives null for an empty cell.
        best_->item(row, 0)->setToolTip(texts::sectionText(r));
    }
    chart_->setPoints(journal_.lastPoints(kChartRides));
    showPage(0);

    // Whatever the journal could not do, said in the window too.
    if (const JournalProblem& p = journal_.lastProblem(); p || !journal_.isOpen()) {
        problem_->setText(p ? playerMessage(p) : say("journal::JournalWindow", "Deník jízd není otevřen."));
        place(problem_, 120, 4560, 7320, 420);
        // The rides frame ends at 60 + 4920 = 4980, just where this label ends (4560 + 420), so
        // the two overlap and the label has to be on top.
        problem_->raise();
        problem_->show();
    } else {
        problem_->hide();
    }
}

void JournalWindow::showPage(int first)
{
    first_ = std::max(0, first);
    // Emptying the table also drops its current cell. Choosing row 0 at the end is then a change
    // even if row 0 was chosen before, and the stations are read again.
    rides_->setRowCount(0);
    // The rides and their count read at one moment, so the heading
    // says exactly which rides the page holds.
    RidesPage read = journal_.ridesPage(kPageSize, first_);
    // The minus one matters when the count is an exact multiple of the page: were pages 20 long,
    // 40 rides give 39 / 20 * 20 = 20, a full page, where 40 / 20 * 20 would start past the last
    // ride. With 45 rides it gives 40.
    if (first_ > 0 && read.rides.empty() && read.total > 0) {
        // Rides went away since (another copy of the game put a damaged
        // file aside): the last page there is.
        first_ = (read.total - 1) / kPageSize * kPageSize;
        read = journal_.ridesPage(kPageSize, first_);
    }
    // From here on a row of the table is an index into page_, which showStations() relies on. It
    // is filled only after the possible second read, so it matches first_ and total_.
    page_ = std::move(read.rides);
    total_ = read.total;
    const std::vector<RideRecord>& page = page_;
    rides_->setRowCount(static_cast<int>(page.size()));
    for (int row = 0; row < static_cast<int>(page.size()); ++row) {
        const RideRecord& r = page[static_cast<std::size_t>(row)];
        rides_->setItem(row, 0, cell(texts::departureText(r)));
        rides_->setItem(row, 1, cell(QString::number(r.line), true));
        rides_->setItem(row, 2, cell(texts::sectionText(r)));
        rides_->setItem(row, 3, cell(QString::number(r.points), true));
        rides_->setItem(row, 4, cell(QString::number(r.penalty), true));
        rides_->setItem(row, 5, cell(texts::gradeText(r.grade), true));
        rides_->setItem(row, 6, cell(texts::delayText(r.endDelay), true));
        // A long section may be cut short in its column, so the tooltip repeats it whole and adds
        // how the ride ended, which has no column.
        rides_->item(row, 2)->setToolTip(texts::sectionText(r) + QStringLiteral(": ") + texts::endingText(r.ending));
    }
    newer_->setEnabled(first_ > 0);
    // Were pages 20 long, with 45 rides, a page starting at 20 leaves this button on (40 < 45) and
    // one starting at 40 turns it off (60 is not below 45).
    older_->setEnabled(first_ + kPageSize < total_);
    // The heading counts from 1 while first_ counts from 0: a start of 20 with 20 rides on the
    // page reads 21–40.
    pageLabel_->setText(page.empty() ? say("journal::JournalWindow", "Zatím žádné jízdy.")
                                     : say("journal::JournalWindow", "Jízdy %1–%2 z %3")
                                           .arg(number(first_ + 1), number(first_ + static_cast<long long>(page.size())),
                                                number(total_)));
    // A table that was empty and stays empty sends no change of cell, so the stations are cleared
    // by a direct call.
    if (page.empty())
        showStations(-1);
    else
        rides_->setCurrentCell(0, 0);
}

// Takes a row of the rides table, or -1 for none. The stations are not kept with the page but read
// from the journal by the ride's id at each selection.
void JournalWindow::showStations(int row)
{
    stations_->setRowCount(0);
    // Also catches the -1 sent while showPage() empties the table. The caption asks for a choice
    // only if page_ has rides to choose from.
    if (row < 0 || row >= static_cast<int>(page_.size())) {
        stationsCaption_->setText(page_.empty() ? QString() : say("journal::JournalWindow", "Vyberte jízdu v seznamu."));
        return;
    }
    const RideRecord& r = page_[static_cast<std::size_t>(row)];
    const std::vector<StationRecord> list = journal_.stations(r.id);
    // One arg() call fills all four places at once. With chained calls a "%3" inside an inserted
    // text would be taken for a place to fill.
    stationsCaption_->setText(say("journal::JournalWindow", "%1, linka %2, %3: %4")
                                  .arg(texts::departureText(r), QString::number(r.line), texts::sectionText(r),
                                       texts::endingText(r.ending)));
    stations_->setRowCount(static_cast<int>(list.size()));
    for (int n = 0; n < static_cast<int>(list.size()); ++n) {
        const StationRecord& s = list[static_cast<std::size_t>(n)];
        stations_->setItem(n, 0, cell(QString::fromStdString(s.station)));
        stations_->setItem(n, 1, cell(texts::clockText(s.timetabled), true));
        stations_->setItem(n, 2, cell(texts::clockText(s.actual), true));
        stations_->setItem(n, 3, cell(texts::delayText(s.delay), true));
    }
    // The caption already names the ride, so the note is added to it, and an empty table is
    // explained.
    if (list.empty())
        stationsCaption_->setText(stationsCaption_->text() + say("journal::JournalWindow", " (žádná stanice)"));
}

} // namespace journal
