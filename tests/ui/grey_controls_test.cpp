// Every control the player sees greyed out says why in its tooltip, in
// every state of the game: a grey button, walk button or tab strip never
// leaves a newcomer guessing.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <cmath>

#include "app/look.h"
#include "core/clock.h"
#include "core/scheduler.h"
#include "windows/forms/tab_strip.h"
#include "play/game.h"
#include "windows/main/main_window.h"

namespace {

struct Playing {
    core::Scheduler scheduler;
    core::VirtualClock clock {scheduler, 8LL * 3600 * 1000};
    play::Game game {scheduler, clock, [] {}};
    shell::MainWindow form {game};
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

namespace {

// The contrast of two colours as the web's accessibility guidelines count
// it: 1 (the same) to 21 (black on white).
double contrast(const QColor& a, const QColor& b)
{
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// A control that takes no input now still says what it is: its grey text
// reads on the window's grey as ordinary text must (4.5 : 1), in every
// role a label, a check box or a button draws its text in.
TEST(GreyControls, TheirTextStaysReadable)
{
    const QPalette before = QApplication::palette();
    const QString style = QApplication::style()->name();
    app::setUpLook(*qApp);
    const QPalette pal = QApplication::palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        EXPECT_GE(contrast(pal.color(QPalette::Disabled, role), pal.color(QPalette::Disabled, QPalette::Window)), 4.5)
            << "role " << role << ": " << pal.color(QPalette::Disabled, role).name().toStdString();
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
