/*
 * Sums up a ride that has ended, first as plain text and then in a small window beside the game.
 * summaryLines() makes the pairs of name and value and comparisonText() the sentences about the
 * best earlier ride; both work from the RideSummary alone and need no window. showRide() puts
 * their text into the labels, fits the window to the number of lines and shows it. The same window
 * serves ride after ride: the button and the keys only hide it.
 */
#include "journal/ui/ride_summary_window.h"

#include "forms/say.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "assets/art.h"
#include "forms/form_widgets.h"
#include "journal/ui/journal_texts.h"

namespace journal {

using forms::say;

using forms::make;
using forms::place;

namespace {
const QColor kGrey(192, 192, 192);
constexpr int kLine = 225; // twips per line of the dialog font
} // namespace

// The lines come in the order they are shown. showRide() reckons one row of text for each, so a
// line break inside a name or value would put the two columns out of step.
std::vector<SummaryLine> summaryLines(const RideSummary& s)
{
    const RideRecord& r = s.ride;
    std::vector<SummaryLine> lines;
    lines.push_back({say("journal::RideSummary", "Získané body"), QString::number(r.points)});
    for (const ScoredFor& g : s.gained)
        lines.push_back({QStringLiteral("   ") + say("journal::Reason", g.reason), QString::number(g.count)});
    lines.push_back({say("journal::RideSummary", "Trestné body"), QString::number(r.penalty)});
    for (const ScoredFor& l : s.lost) {
        // A penalty's message names it; its first sentence is enough here.
        QString why = say("journal::Reason", l.reason);
        // The cut is made in the translated text and drops the full stop too: "A. B" becomes "A".
        // Text without a stop (-1) or beginning with one (0) stays whole.
        if (const qsizetype dot = why.indexOf(QLatin1Char('.')); dot > 0)
            why = why.left(dot);
        lines.push_back({QStringLiteral("   ") + why, QString::number(l.count)});
    }
    // The tickets inspected; of them those judged wrong, each a penalty
    // point, and the invalid ones that left unjudged, each a point missed.
    lines.push_back({say("journal::RideSummary", "Zkontrolované jízdenky"), QString::number(r.tickets)});
    // The count stands twice because each wrong ticket costs one point: 3 reads "3 (−3 b.)".
    // Nothing is added to r.penalty here; it was shown above as it came.
    if (r.judgedWrong > 0)
        lines.push_back({say("journal::RideSummary", "   posouzené špatně"),
                         say("journal::RideSummary", "%1 (−%2 b.)")
                             .arg(QString::number(r.judgedWrong), QString::number(r.judgedWrong))});
    if (r.invalidUnjudged > 0)
        lines.push_back({say("journal::RideSummary", "   neplatné, které odjely neposouzené"),
                         say("journal::RideSummary", "%1 (ušlo %2 b.)")
                             .arg(QString::number(r.invalidUnjudged), QString::number(r.invalidUnjudged))});
    lines.push_back({say("journal::RideSummary", "Zpoždění na konci"), texts::delayText(r.endDelay)});
    lines.push_back({say("journal::RideSummary", "Klasifikace jízdy"), texts::gradeText(r.grade)});
    return lines;
}

// Empty when there is nothing to tell, as for a ride that ended early but was kept whole.
QString comparisonText(const RideSummary& s)
{
    const RideRecord& r = s.ride;
    QString text;
    // Only a ride that reached its end station says how it stands against
    // the best one over the same section.
    if (r.ending == RideEnding::ShiftClosed && !s.previousBest) {
        // A ride that was not kept is not called the first; the text stays empty and only the note
        // at the end is given.
        text = s.kept ? say("journal::RideSummary", "První dokončená jízda na lince %1 v úseku %2.")
                            .arg(QString::number(r.line), texts::sectionText(r))
                      : QString();
    } else if (r.ending == RideEnding::ShiftClosed) {
        const RideRecord& b = *s.previousBest;
        // Rides are compared by points less penalty, not by points alone: 30 with 4 penalty points
        // (26) beats 31 with 7 (24). The other way round, the text says the result is 2 worse, a
        // number above zero because equal and better rides are dealt with first.
        const int mine = r.points - r.penalty;
        const int best = b.points - b.penalty;
        const QString was = say("journal::RideSummary", "Vaše dosud nejlepší jízda na lince %1 v úseku %2 (%3): "
                                                        "získané body %4, trestné body %5.")
                                .arg(QString::number(r.line), texts::sectionText(b), texts::departureText(b),
                                     QString::number(b.points), QString::number(b.penalty));
        if (mine > best)
            text = was + say("journal::RideSummary", " Tato jízda je nová nejlepší!");
        else if (mine == best)
            text = was + say("journal::RideSummary", " Tato jízda ji vyrovnala.");
        else
            text = was + say("journal::RideSummary", " Tentokrát je výsledek o %1 horší.").arg(best - mine);
    }
    // The space goes in only when a sentence stands before this one.
    if (!s.kept)
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + say("journal::RideSummary", "Jízda nebyla celá uložena do deníku.");
    return text;
}

// The main window is not made the parent, so it does not own or delete this one. It must still
// exist at each showRide(), which reads its place.
RideSummaryWindow::RideSummaryWindow(QWidget* mainWindow) : QWidget(nullptr), mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("Souhrn"));
    setWindowTitle(say("journal::RideSummary", "Souhrn jízdy"));
    setWindowIcon(art::windowIcon());
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // It comes up beside the game without taking the keys from it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    forms::paintBackground(this, kGrey);
    setFont(forms::dialogFont());

    heading_ = forms::label(this, "Label1", {}, Qt::AlignLeft | Qt::AlignTop, forms::arial(forms::FontSize::Caption));
    heading_->setWordWrap(true);
    names_ = forms::label(this, "Label2", {}, Qt::AlignLeft | Qt::AlignTop, forms::dialogFont());
    values_ = forms::label(this, "Label3", {}, Qt::AlignRight | Qt::AlignTop, forms::dialogFont());
    comparison_ = forms::label(this, "Label4", {}, Qt::AlignLeft | Qt::AlignTop, forms::dialogFont());
    comparison_->setWordWrap(true);
    auto* ok = make<QPushButton>(this, "Command1", QStringLiteral("OK"));
    ok->setFont(forms::dialogFont());
    // A button without focus leaves the keys to the window itself, so Enter and Escape arrive in
    // keyPressEvent().
    ok->setFocusPolicy(Qt::NoFocus);
    QObject::connect(ok, &QPushButton::clicked, this, [this] { hide(); });

    // windowHandle() is null until the native window exists, and winId() makes it exist now,
    // before the first show. The window can then be tied to the main one; if that has no handle
    // yet, the tie is left out.
    winId();
    if (QWindow* w = windowHandle(); w && mainWindow_->windowHandle())
        w->setTransientParent(mainWindow_->windowHandle());
}

// Can be called while the window is still up: the texts and the size are replaced and the window
// stays where it is.
void RideSummaryWindow::showRide(const RideSummary& s)
{
    const RideRecord& r = s.ride;
    const QString how = r.ending == RideEnding::ShiftClosed ? say("journal::RideSummary", "Směna uzavřena")
                                                            : say("journal::RideSummary", "Jízda ukončena předčasně");
    heading_->setText(say("journal::RideSummary", "%1: linka %2, %3").arg(how, QString::number(r.line), texts::sectionText(r)));
    QStringList names, values;
    for (const SummaryLine& line : summaryLines(s)) {
        names << line.name;
        values << line.value;
    }
    // Each column is a single label, so a name and its value stay level only because both labels
    // share the font, the top edge and the number of lines.
    names_->setText(names.join(QLatin1Char('\n')));
    values_->setText(values.join(QLatin1Char('\n')));
    comparison_->setText(comparisonText(s));

    const int rows = static_cast<int>(names.size());
    place(heading_, 240, 120, 5670, 2 * kLine + 30);
    place(names_, 240, 660, 3930, rows * kLine + 60);
    place(values_, 4170, 660, 1740, rows * kLine + 60);
    // Everything under the columns hangs from this. With 8 rows it is 660 + 1800 + 180 = 2640,
    // which puts the button at 2640 + 675 + 180 = 3495 and makes the window 3495 + 375 + 180 =
    // 4050 twips high.
    const int below = 660 + rows * kLine + 180;
    place(comparison_, 240, below, 5670, 3 * kLine + 60);
    // Found by the name given in the constructor, so the two names must stay the same.
    auto* ok = findChild<QPushButton*>(QStringLiteral("Command1"));
    place(ok, 2280, below + 3 * kLine + 180, 1455, 375);
    setFixedSize(forms::px(6150), forms::px(below + 3 * kLine + 180 + 375 + 180));

    // Beside the main window's right edge when there is room, else over it.
    if (!isVisible()) {
        // size() is already the new one, as the size was fixed above. The whole window must fit on
        // the primary screen's free area; otherwise, also when the game is on another screen, it
        // is centred over the main window.
        QPoint at = mainWindow_->frameGeometry().topRight() + QPoint(8, 0);
        if (const QScreen* screen = QGuiApplication::primaryScreen();
            screen && !screen->availableGeometry().contains(QRect(at, size())))
            at = mainWindow_->geometry().center() - rect().center();
        move(at);
    }
    show();
}

// Gives all the names and then all the values, not pairs: the nth line of one block belongs to the
// nth of the other.
QString RideSummaryWindow::text() const
{
    return heading_->text() + QLatin1Char('\n') + names_->text() + QLatin1Char('\n') + values_->text()
           + QLatin1Char('\n') + comparison_->text();
}

// Hides the window as the button does, keeping it for the next ride; other keys get the usual
// handling.
void RideSummaryWindow::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        hide();
    else
        QWidget::keyPressEvent(e);
}

} // namespace journal
