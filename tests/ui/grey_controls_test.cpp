// Every control the player sees greyed out says why in its tooltip, in
// every state of the game: a grey button, walk button or tab strip never
// leaves a newcomer guessing.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "app/look.h"
#include "core/clock.h"
#include "core/scheduler.h"
#include "windows/forms/tab_strip.h"
#include "text_checks.h"
#include "windows/coach/coach_view.h"
#include "windows/journal/points_chart.h"
#include "play/game.h"
#include "windows/main/main_window.h"
#include "game_at_eight.h"

namespace {

struct Playing : GameAtEight {
    Playing()
    {
        scheduler.setAfterRun([this] { form.refresh(); });
        form.show();
        QApplication::processEvents();
    }
    void wait(core::Millis ms) { scheduler.advanceTo(scheduler.now() + ms); }
    void refresh()
    {
        form.refresh();
        QApplication::processEvents();
    }
};

// Whether the player sees w: shown, and what lies in front at its middle is
// w or a part of it (not another screen covering it).
bool seen(QWidget& form, QWidget* w)
{
    if (!w->isVisibleTo(&form))
        return false;
    QWidget* front = form.childAt(w->mapTo(&form, w->rect().center()));
    return front == w || w->isAncestorOf(front);
}

// The grey controls the player can see that give no reason.
QStringList greyWithoutReason(QWidget& form)
{
    QStringList silent;
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>()) {
        if (seen(form, b) && !b->isEnabled() && b->toolTip().isEmpty())
            silent << b->objectName();
    }
    // The tab strip is no QObject class of its own: found by its name.
    auto* tabs = dynamic_cast<forms::TabStrip*>(form.findChild<QWidget*>(QStringLiteral("SSTab1")));
    if (tabs && !tabs->switchingEnabled() && tabs->toolTip().isEmpty())
        silent << tabs->objectName();
    return silent;
}

} // namespace

TEST(GreyControls, EverySaysWhyInEveryState)
{
    Playing p;
    EXPECT_EQ(greyWithoutReason(p.form), QStringList()) << "at the start";

    p.game.openSettings();
    p.refresh();
    EXPECT_EQ(greyWithoutReason(p.form), QStringList()) << "the settings in front";
    p.game.confirmSettings();

    p.game.chooseRoute(4);
    p.game.typeTo("Děčín - Přípeř");
    p.game.startRide();
    p.refresh();
    EXPECT_EQ(greyWithoutReason(p.form), QStringList()) << "at the first station";

    p.game.walkTowardsRear();
    p.wait(2000);
    EXPECT_EQ(greyWithoutReason(p.form), QStringList()) << "standing in mid-coach";
    p.game.walkTowardsFront();
    p.wait(2000);
    p.game.pressDuty();
    p.wait(2 * 60 * 1000);
    p.game.pressDuty();
    p.refresh();
    EXPECT_EQ(greyWithoutReason(p.form), QStringList()) << "running between stations";

    p.wait(2 * 60 * 1000);
    p.game.pressDuty();
    p.game.pressDuty();
    p.refresh();
    ASSERT_FALSE(p.game.ride().running()) << "the shift should be closed";
    EXPECT_EQ(greyWithoutReason(p.form), QStringList()) << "after the shift is closed";

    p.game.startRide();
    p.game.pressEndButton();
    p.refresh();
    EXPECT_EQ(greyWithoutReason(p.form), QStringList()) << "after a ride ended early";
}

// Every text the windows paint themselves (the tables' cells and chosen rows
// among them), and every grey text of a control that takes no input now,
// reads as ordinary text must (4.5 : 1) on what it
// is drawn on; the labels, buttons, frames and text boxes of every screen
// are measured as drawn by the text-fit test (textcheck::lowContrast).
TEST(GreyControls, TheirTextStaysReadable)
{
    const QPalette before = QApplication::palette();
    const QString style = QApplication::style()->name();
    app::setUpLook(*qApp);
    const QPalette pal = QApplication::palette();
    QWidget parent;
    forms::TabStrip tabs(&parent, "SSTab1", 300);
    journal::PointsChart chart(&parent);
    struct Pair {
        const char* what;
        QColor text;
        QColor ground;
    };
    const Pair pairs[] = {
        {"a grey label", pal.color(QPalette::Disabled, QPalette::WindowText),
         pal.color(QPalette::Disabled, QPalette::Window)},
        {"a grey text box", pal.color(QPalette::Disabled, QPalette::Text),
         pal.color(QPalette::Disabled, QPalette::Window)},
        {"a grey button", pal.color(QPalette::Disabled, QPalette::ButtonText),
         pal.color(QPalette::Disabled, QPalette::Window)},
        {"a table's cell", pal.color(QPalette::Active, QPalette::Text), pal.color(QPalette::Active, QPalette::Base)},
        {"a table's chosen row", pal.color(QPalette::Active, QPalette::HighlightedText),
         pal.color(QPalette::Active, QPalette::Highlight)},
        {"a table's chosen row, its window in the background", pal.color(QPalette::Inactive, QPalette::HighlightedText),
         pal.color(QPalette::Inactive, QPalette::Highlight)},
        {"a tab that takes no click", tabs.palette().color(QPalette::Disabled, QPalette::ButtonText),
         tabs.palette().color(QPalette::Disabled, QPalette::Window)},
        {"the chart's scale, numbers and titles", journal::kChartInk,
         chart.palette().color(QPalette::Active, QPalette::Window)},
        {"a seat's number on its plate", walk::kSeatNumberInk, walk::kSeatPlate},
    };
    for (const Pair& p : pairs)
        EXPECT_GE(textcheck::contrast(p.text, p.ground), 4.5)
            << p.what << ": " << p.text.name().toStdString() << " on " << p.ground.name().toStdString();
    QApplication::setStyle(QStyleFactory::create(style));
    QApplication::setPalette(before);
}

// The main window keeps its designed size: it offers no maximise button it
// could not honour, only the close box.
TEST(GreyControls, TheMainWindowOffersNoMaximiseButton)
{
    Playing p;
    EXPECT_FALSE(p.form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(p.form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(p.form.minimumSize(), p.form.maximumSize());
}
