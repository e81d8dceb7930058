#include "windows/journal/ride_summary_window.h"

#include "windows/forms/say.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "assets/art.h"
#include "windows/forms/form_widgets.h"
#include "windows/forms/window_place.h"
#include "windows/journal/journal_texts.h"

TEXT_CONTEXT("journal::RideSummary");

namespace journal {

using forms::say;

using forms::make;

namespace {
const QColor kGrey(192, 192, 192);
} // namespace

std::vector<SummaryLine> summaryLines(const RideSummary& s)
{
    const RideRecord& r = s.ride;
    std::vector<SummaryLine> lines;
    lines.push_back({SAY("Získané body"), QString::number(r.totals.points)});
    for (const ScoredFor& g : s.gained)
        lines.push_back({QStringLiteral("   ") + say("journal::Reason", g.reason), QString::number(g.count)});
    lines.push_back({SAY("Trestné body"), QString::number(r.totals.penalty)});
    for (const ScoredFor& l : s.lost) {
        // A penalty's message names it; its first sentence is enough here.
        QString why = say("journal::Reason", l.reason);
        if (const qsizetype dot = why.indexOf(QLatin1Char('.')); dot > 0)
            why = why.left(dot);
        lines.push_back({QStringLiteral("   ") + why, QString::number(l.count)});
    }
    // A count under its heading, where there is one, with the points it
    // cost or missed, a point each: "3 (−3 b.)".
    const auto pointEach = [&lines](const QString& name, int count, const QString& figure) {
        if (count > 0)
            lines.push_back({name, figure});
    };
    // The tickets inspected; of them those judged wrong, each a penalty
    // point, and the invalid ones that left unjudged, each a point missed.
    lines.push_back({SAY("Zkontrolované jízdenky"), QString::number(r.totals.tickets)});
    const auto lost = [](int count) { return SAY("%n (−%n b.)", nullptr, count); };
    pointEach(SAY("   posouzené špatně"), r.totals.judgedWrong, lost(r.totals.judgedWrong));
    pointEach(SAY("   neplatné, které zůstaly neposouzené"), r.totals.invalidUnjudged,
              SAY("%n (nezískané body: %n)", nullptr, r.totals.invalidUnjudged));
    // The tickets sold on the train and what they took; those sold wrong
    // and the passengers who left waiting for one each cost a point.
    lines.push_back({SAY("Prodané jízdenky"), QString::number(r.totals.sold)});
    pointEach(SAY("   prodané chybně"), r.totals.soldWrong, lost(r.totals.soldWrong));
    pointEach(SAY("   cestující, kteří vystoupili bez jízdenky"), r.totals.unserved, lost(r.totals.unserved));
    // A ride ended early: those still aboard, waiting, cost nothing.
    if (r.totals.stillWaiting > 0)
        lines.push_back({SAY("   čekali na jízdenku"), QString::number(r.totals.stillWaiting)});
    lines.push_back({SAY("Tržba"), SAY("%1 Kč").arg(QString::number(r.totals.takings))});
    lines.push_back({SAY("Zpoždění na konci"), texts::delayText(r.endDelay)});
    lines.push_back({SAY("Klasifikace jízdy"), texts::gradeText(r.grade)});
    return lines;
}

QString comparisonText(const RideSummary& s)
{
    const RideRecord& r = s.ride;
    QString text;
    // Only a ride that reached its end station says how it stands against
    // the best one over the same section.
    if (r.ending == RideEnding::ShiftClosed && !s.previousBest) {
        text = s.kept
            ? SAY("První dokončená jízda na lince %1 v úseku %2.").arg(QString::number(r.line), texts::sectionText(r))
            : QString();
    } else if (r.ending == RideEnding::ShiftClosed) {
        const RideRecord& b = *s.previousBest;
        const int mine = r.totals.points - r.totals.penalty;
        const int best = b.totals.points - b.totals.penalty;
        const QString was = SAY("Vaše dosud nejlepší jízda na lince %1 v úseku %2 (%3): "
                                "získané body: %4, trestné body: %5.")
                                .arg(QString::number(r.line), texts::sectionText(b), texts::departureText(b),
                                     QString::number(b.totals.points), QString::number(b.totals.penalty));
        if (mine > best)
            text = was + SAY(" Tato jízda je nová nejlepší!");
        else if (mine == best)
            text = was + SAY(" Tato jízda ji vyrovnala.");
        else
            text = was + SAY(" Tentokrát je výsledek o %n bodů horší.", nullptr, best - mine);
    }
    if (!s.kept)
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + SAY("Jízda nebyla celá uložena do deníku.");
    return text;
}

RideSummaryWindow::RideSummaryWindow(QWidget* mainWindow) : QWidget(nullptr), mainWindow_(mainWindow)
{
    forms::ownWindow(this, "Souhrn", SAY("Souhrn jízdy"), Qt::Tool, art::windowIcon());
    forms::paintBackground(this, kGrey);
    setFont(forms::dialogFont());

    heading_ = forms::label(this, "Label1", {}, Qt::AlignLeft | Qt::AlignTop, forms::arial(forms::FontSize::Caption));
    heading_->setWordWrap(true);
    names_ = forms::label(this, "Label2", {}, Qt::AlignLeft | Qt::AlignTop, forms::dialogFont());
    values_ = forms::label(this, "Label3", {}, Qt::AlignRight | Qt::AlignTop, forms::dialogFont());
    comparison_ = forms::label(this, "Label4", {}, Qt::AlignLeft | Qt::AlignTop, forms::dialogFont());
    comparison_->setWordWrap(true);
    career_ = forms::label(this, "Label5", {}, Qt::AlignLeft | Qt::AlignTop, forms::dialogFont());
    career_->setWordWrap(true);
    career_->hide();
    auto* ok = make<QPushButton>(this, "Command1", QStringLiteral("OK"));
    ok->setFont(forms::dialogFont());
    ok->setFocusPolicy(Qt::NoFocus);
    ok->setMinimumSize(forms::px(1455), forms::px(375));
    QObject::connect(ok, &QPushButton::clicked, this, [this] { hide(); });

    // Laid out by its texts: a longer language or a larger font gets the
    // room it needs. The wrapped texts keep the summary's width.
    for (QLabel* wrapped : {heading_, comparison_, career_})
        wrapped->setMinimumWidth(forms::px(5670));
    // A line's box ends at the font's descent; a ý's foot may reach a pixel
    // below it.
    for (QLabel* text : {heading_, names_, values_, comparison_, career_})
        text->setContentsMargins(0, 0, 0, forms::px(30));
    auto* figures = new QHBoxLayout;
    figures->setSpacing(forms::px(240));
    figures->addWidget(names_, 1);
    figures->addWidget(values_);
    auto* button = new QHBoxLayout;
    button->addStretch();
    button->addWidget(ok);
    button->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(forms::px(240), forms::px(120), forms::px(240), forms::px(180));
    column->setSpacing(forms::px(180));
    column->addWidget(heading_);
    column->addLayout(figures);
    column->addWidget(comparison_);
    column->addWidget(career_);
    column->addLayout(button);
    column->setSizeConstraint(QLayout::SetFixedSize);

    forms::keepOver(*this, *mainWindow_);
}

void RideSummaryWindow::showRide(const RideSummary& s)
{
    const RideRecord& r = s.ride;
    const QString how = r.ending == RideEnding::ShiftClosed ? SAY("Směna uzavřena") : SAY("Jízda ukončena předčasně");
    heading_->setText(SAY("%1: linka %2, %3").arg(how, QString::number(r.line), texts::sectionText(r)));
    QStringList names, values;
    for (const SummaryLine& line : summaryLines(s)) {
        names << line.name;
        values << line.value;
    }
    names_->setText(names.join(QLatin1Char('\n')));
    values_->setText(values.join(QLatin1Char('\n')));
    comparison_->setText(comparisonText(s));
    comparison_->setVisible(!comparison_->text().isEmpty());
    layout()->activate();

    // Over the main window, in front, with the keys: Enter or Esc closes it.
    forms::showOver(*this, *mainWindow_);
}

void RideSummaryWindow::showCareer(const QStringList& lines)
{
    career_->setText(lines.join(QLatin1Char('\n')));
    career_->setVisible(!lines.isEmpty());
}

QString RideSummaryWindow::text() const
{
    return heading_->text() + QLatin1Char('\n') + names_->text() + QLatin1Char('\n') + values_->text()
        + QLatin1Char('\n') + comparison_->text()
        + (career_->text().isEmpty() ? QString() : QLatin1Char('\n') + career_->text());
}

void RideSummaryWindow::keyPressEvent(QKeyEvent* e)
{
    if (forms::answersOk(*e))
        hide();
    else
        QWidget::keyPressEvent(e);
}

} // namespace journal
