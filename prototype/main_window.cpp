/*
 * Lays out the window Form1 from parts placed by fixed coordinates, and links its buttons to the
 * rules. A click on a walk or duty button calls rules_.conductor and then refresh(), which copies
 * the resulting state into the widgets; no game state is kept here. The duty caption, the clock
 * text and the plan page are the parts that change after construction. Command3 and the close box
 * both end in closeEvent(), which passes the end on to the rules.
 */
#include "prototype/main_window.h"

#include "windows/forms/say.h"
#include "windows/forms/say_player_text.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "assets/art.h"
#include "prototype/plan_page.h"
#include "prototype/prototype_rules.h"
#include "prototype/score_page.h"
#include "prototype/ticket.h"
#include "prototype/timetable_page.h"
#include "windows/forms/form_widgets.h"
#include "windows/forms/tab_strip.h"

TEXT_CONTEXT("proto::MainWindow");

namespace proto {

using forms::say;

using forms::arial;
using forms::FontSize;
using forms::make;
using forms::place;

// The rules are held by reference and must outlive the window. Siblings created later lie in
// front, so the build order is also the stacking order: the header band reaches down to 855 while
// Frame5 starts at 840, and building the header last keeps the band on top in that strip.
MainWindow::MainWindow(Rules& rules) : QWidget(nullptr), rules_(rules)
{
    forms::ownWindow(this, "Form1", QStringLiteral("Kolvana"), Qt::Window, art::windowIcon());
    setFixedSize(forms::px(11880), forms::px(8595));
    setFont(forms::dialogFont());

    buildTabs();
    buildPanel();
    buildTicket(this);
    buildHeader();

    // Centring uses rect(), so it has to follow setFixedSize(). Without a primary screen the
    // position is left to the window system.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Needs hodiny_, command4_ and plan_, so it can run only once the build methods are through.
    refresh();
}

// Defined here, where PlanPage is a complete type; the header merely declares it, and unique_ptr
// could not delete it there.
MainWindow::~MainWindow() = default;

void MainWindow::buildHeader()
{
    const QColor background = palette().color(QPalette::Window);
    // Back to front: the band, then each box and the label in front of it.
    QLabel* band = forms::label(this, "Label31", {}, Qt::AlignLeft, forms::dialogFont(), background);
    place(band, 0, 0, 11895, 855);
    place(new forms::Shape(this, "Shape4", QColor(0, 128, 0)), 120, 120, 2415, 615);
    hodiny_ = forms::label(this, "Hodiny", QString::fromStdString(rules_.clock.hodiny()), Qt::AlignCenter,
                           arial(FontSize::Header), QColor(0, 192, 0));
    place(hodiny_, 360, 240, 1935, 375);
    // Filled shapes without a colour of their own take the default black.
    place(new forms::Shape(this, "Shape5", Qt::black), 2640, 120, 6615, 615);
    QLabel* station = forms::label(this, "Label30", QStringLiteral("Děčín hlavní nádraží"), Qt::AlignCenter,
                                   arial(FontSize::Header), Qt::white);
    place(station, 2880, 240, 6135, 375);
    // Where the game shows the dispatcher's order; empty here.
    place(new forms::Shape(this, "Shape80", Qt::black), 9360, 120, 2415, 615);

    for (QWidget* w : {static_cast<QWidget*>(band), static_cast<QWidget*>(hodiny_), static_cast<QWidget*>(station)})
        w->setCursor(art::blankPointer());
}

void MainWindow::buildPanel()
{
    const QColor background = palette().color(QPalette::Window);
    const QFont caption = arial(FontSize::Caption);

    QGroupBox* frame5 = forms::captionFrame(this, "Frame5", SAY("Tlačítko poslední záchrany"), background);
    place(frame5, 9240, 840, 2655, 975);
    auto* command3 = make<QPushButton>(frame5, "Command3", SAY("Ukončit hru"));
    command3->setFont(caption);
    place(command3, 240, 360, 2175, 375);
    // The end closes the window; its close ends the program.
    connect(command3, &QPushButton::clicked, this, [this] { close(); });

    QGroupBox* frame4 = forms::captionFrame(this, "Frame4", SAY("Výbava Kolvana"), background);
    place(frame4, 9240, 1800, 2655, 2415);

    QGroupBox* frame3 = forms::captionFrame(this, "Frame3", SAY("Povinnosti Kolvana"), background);
    place(frame3, 9240, 4200, 2655, 1095);
    command4_ = make<QPushButton>(frame3, "Command4", forms::say(rules_.conductor.command4()));
    command4_->setFont(caption);
    place(command4_, 240, 360, 2175, 495);
    // The duty button's caption and enabled state come from the conductor and may differ after the
    // call, hence the refresh. The two walk buttons below need it for the marker on the plan.
    connect(command4_, &QPushButton::clicked, this, [this] {
        rules_.conductor.dutyButton();
        refresh();
    });

    QGroupBox* frame2 = forms::captionFrame(this, "Frame2", SAY("Pohyb Kolvana"), background);
    place(frame2, 9240, 5280, 2655, 1200);
    auto* command1 = make<QPushButton>(frame2, "Command1", QStringLiteral("<<<<"));
    place(command1, 240, 480, 975, 495);
    connect(command1, &QPushButton::clicked, this, [this] {
        rules_.conductor.walkBack();
        refresh();
    });
    auto* command2 = make<QPushButton>(frame2, "Command2", QStringLiteral(">>>>"));
    place(command2, 1440, 480, 975, 495);
    connect(command2, &QPushButton::clicked, this, [this] {
        rules_.conductor.walkForward();
        refresh();
    });

    // Without focus the buttons answer the mouse but not Space or Enter, and a click leaves the
    // keyboard focus where it was.
    for (QPushButton* b : {command1, command2, command3, command4_})
        b->setFocusPolicy(Qt::NoFocus);
}

void MainWindow::buildTabs()
{
    tabs_ = new forms::TabStrip(this, "SSTab1", 520);
    place(tabs_, 0, 6480, 11895, 2175);
    // PlanPage is no widget, so the window has to own it and keep it for refresh(). The other
    // pages have fixed contents and leave nothing to hold on to.
    plan_ = std::make_unique<PlanPage>(tabs_->addPage(SAY("Plán vozu")), rules_.conductor);
    buildTimetablePage(tabs_->addPage(SAY("Jízdní řád")));
    buildScorePage(tabs_->addPage(SAY("Bodování")));
    tabs_->addPage(SAY("Nápověda"));
    // Switching stays free for the whole run.
    tabs_->setCurrent(0);
    tabs_->setSwitchingEnabled(true);
}

void MainWindow::refresh()
{
    const QString clock = QString::fromStdString(rules_.clock.hodiny());
    // Texts are set only when they differ, so calling this after an event that changed nothing
    // spares the labels an update.
    if (hodiny_->text() != clock)
        hodiny_->setText(clock);
    const QString duty = forms::say(rules_.conductor.command4());
    if (command4_->text() != duty)
        command4_->setText(duty);
    command4_->setEnabled(rules_.conductor.command4Enabled());
    plan_->refresh();
}

// Rules::end() runs its quit callback on the first call only, so closing the window again does no
// harm.
void MainWindow::closeEvent(QCloseEvent* e)
{
    e->accept();
    rules_.end();
}

} // namespace proto
