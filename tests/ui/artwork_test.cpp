// The pictures: each at its exact size, and all 72 passengers in their seats.
// The test also leaves screenshots in the build folder to look at:
// artwork_new_ride.png, artwork_coach.png (every seat taken, half of the
// passengers holding out tickets), artwork_plan.png, artwork_settings.png.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>

#include "assets/art.h"
#include "core/clock.h"
#include "core/scheduler.h"
#include "passengers/seat.h"
#include "windows/coach/coach_view.h"
#include "windows/main/main_window.h"
#include "play/game.h"
#include "windows/forms/tab_strip.h"

namespace {

struct Size {
    const char* name;
    int width;
    int height;
};

// Sizes are width by height in pixels and are compared exactly. The name is passed to art::picture
// as it stands.
const Size kPictures[] = {
    {"icon", 32, 32},        {"pointer", 32, 32},  {"marker", 32, 32}, {"plan", 625, 89},
    {"interior", 2869, 337}, {"legend", 297, 209}, {"C1a", 104, 66},   {"C2b", 104, 66},
    {"C3z", 104, 66},        {"C4a", 104, 66},     {"C4b", 104, 66},   {"C1z", 104, 66},
    {"C1k", 104, 66},        {"C2k", 104, 66},     {"C3k", 104, 66},   {"C4k", 104, 66},
};

// Tests alpha above zero, so a half-transparent pixel counts as much as a solid one; the
// comparison adds 1 or 0.
int opaquePixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0;
    return n;
}

} // namespace

TEST(Artwork, EveryPictureAtItsSize)
{
    for (const Size& s : kPictures) {
        const QImage image = art::picture(QString::fromLatin1(s.name)).toImage();
        EXPECT_EQ(image.size(), QSize(s.width, s.height)) << s.name;
        const int opaque = opaquePixels(image);
        // The pointer is in the table for its size but must be fully transparent. The others need
        // more than a quarter of their area drawn: a 104 by 66 picture has 6864 pixels, so at
        // least 1717 of them.
        if (QLatin1String(s.name) == QLatin1String("pointer"))
            EXPECT_EQ(opaque, 0) << "the pointer is invisible";
        else
            EXPECT_GT(opaque, image.width() * image.height() / 4) << s.name << " draws something";
    }
}

TEST(Artwork, TicketPicturesDifferFromPlainOnes)
{
    // The a picture is compared with b, z and k, and b with k. Nothing here compares z with b or
    // k.
    for (int c = 1; c <= 4; ++c) {
        const QImage a = art::picture(QStringLiteral("C%1a").arg(c)).toImage();
        const QImage b = art::picture(QStringLiteral("C%1b").arg(c)).toImage();
        const QImage z = art::picture(QStringLiteral("C%1z").arg(c)).toImage();
        const QImage k = art::picture(QStringLiteral("C%1k").arg(c)).toImage();
        EXPECT_NE(a, b) << c;
        EXPECT_NE(a, z) << c;
        EXPECT_NE(a, k) << c;
        EXPECT_NE(b, k) << c;
    }
}

TEST(Artwork, EverySeatTakenInTheCoach)
{
    core::Scheduler scheduler;
    // 8 hours in milliseconds, 28,800,000.
    core::VirtualClock clock(scheduler, 8LL * 3600 * 1000);
    play::Game game(scheduler, clock, [] {});
    shell::MainWindow form(game);
    form.show();
    QApplication::processEvents();
    form.grab().save(QStringLiteral("artwork_new_ride.png"));

    game.chooseRoute(4);
    game.startRide();
    form.refresh();
    // The pictures are the point here, not how passengers board: every seat
    // is taken directly.
    auto& seats = const_cast<passengers::Seats&>(game.seats());
    // Every third waits to buy a ticket.
    for (int n = 1; n <= passengers::kSeats; ++n) {
        // The two remainders overlap, so six seats give all four cases: 1 is neither, 2 is judged,
        // 3 has no ticket, 6 has no ticket and is judged. A seat is judged only after it is taken.
        if (n % 3 == 0)
            seats.seatWithoutTicket(n, {}, {});
        else
            seats.seat(n, {});
        if (n % 2 == 0)
            seats.judge(n);
    }
    // The seats were filled without going through the game, so the window is refreshed before its
    // labels are read.
    form.refresh();
    for (int n = 1; n <= passengers::kSeats; ++n) {
        auto* seat = form.findChild<QLabel*>(QStringLiteral("Cestující%1").arg(n));
        ASSERT_TRUE(seat);
        EXPECT_TRUE(seat->isVisible());
        // The arguments repeat the remainders used for seating: seat 9 was not judged and has no
        // ticket, so it expects seatPicture(9, true, true).
        EXPECT_EQ(art::shownName(seat).toStdString(), walk::CoachView::seatPicture(n, n % 2 == 1, n % 3 == 0));
        EXPECT_EQ(seat->size(), QSize(104, 66));
    }
    QApplication::processEvents();
    form.grab().save(QStringLiteral("artwork_coach.png"));
    form.findChild<QWidget*>(QStringLiteral("Oddíl"))->grab().save(QStringLiteral("artwork_coach_strip.png"));
    form.tabs()->setCurrent(0);
    game.pressDuty(); // the lamps are lit
    form.refresh();
    QApplication::processEvents();
    form.grab().save(QStringLiteral("artwork_plan.png"));

    // The ride is ended before the settings open, and the refresh comes before the last grab.
    game.pressEndButton();
    game.openSettings();
    form.refresh();
    QApplication::processEvents();
    form.grab().save(QStringLiteral("artwork_settings.png"));
}
