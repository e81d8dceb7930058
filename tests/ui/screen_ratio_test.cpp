// Sharp on every screen: the main window in mid-walk is carried from the
// screen at 100 % to the ones at 150 % and 200 % and back (see main.cpp),
// and on each one every picture it shows is drawn for that screen's device
// pixel ratio, shown pixel for pixel, and the borders drawn in code are
// whole device pixels thick. Leaves ratio_150.png and ratio_200.png in the
// build folder to look at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTextStream>
#include <QWindow>
#include <cmath>

#include "assets/art.h"
#include "core/clock.h"
#include "core/scheduler.h"
#include "main_window_only.h"
#include "script/script_host.h"
#include "script/script_runner.h"
#include "windows/main/main_window.h"
#include "play/game.h"

QT_BEGIN_NAMESPACE
// Sizes in failure messages as 208x132.
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << 'x' << s.height(); }
QT_END_NAMESPACE

namespace {

// Passengers aboard, a ticket held out, the strip scrolled, the plan shown.
const QStringList kMidWalk = {
    QStringLiteral("clock 9:59:00"),  QStringLiteral("click Option4"),        QStringLiteral("type Hodina 10"),
    QStringLiteral("type Minuta 00"), QStringLiteral("click Start1"),         QStringLiteral("click Command4"),
    QStringLiteral("wait 20s"),       QStringLiteral("tab SSTab1 Plán vozu"), QStringLiteral("click Command2"),
    QStringLiteral("click Command2"), QStringLiteral("wait 300ms"),
};

int devicePixels(int layoutPixels, qreal ratio) { return static_cast<int>(std::ceil(layoutPixels * ratio - 1e-6)); }

QScreen* screenAt(qreal ratio)
{
    for (QScreen* s : QGuiApplication::screens())
        if (qFuzzyCompare(s->devicePixelRatio(), ratio))
            return s;
    return nullptr;
}

bool dark(QRgb c) { return qGray(c) < 64; }

// How many dark pixels a border is thick where a line across the widget
// meets it, coming from outside: left, right, top, bottom.
std::array<int, 4> borderThickness(const QImage& shot, const QWidget* w, qreal ratio)
{
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    const QRect r(static_cast<int>(at.x() * ratio), static_cast<int>(at.y() * ratio), devicePixels(w->width(), ratio),
                  devicePixels(w->height(), ratio));
    auto run = [&shot](QPoint p, QPoint step, int limit) {
        while (limit-- > 0 && !dark(shot.pixel(p)))
            p += step;
        int n = 0;
        while (limit-- > 0 && dark(shot.pixel(p))) {
            ++n;
            p += step;
        }
        return n;
    };
    const int row = r.center().y();
    const int column = r.left() + r.width() / 8; // clear of the centred text
    return {run({r.left() - 2, row}, {1, 0}, 12), run({r.right() + 2, row}, {-1, 0}, 12),
            run({column, r.top() - 2}, {0, 1}, 12), run({column, r.bottom() + 2}, {0, -1}, 12)};
}

} // namespace

TEST(ScreenRatio, EveryPictureDrawnForTheRatio)
{
    for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        for (const char* name : {"interior", "C2b", "plan", "marker", "legend", "icon"}) {
            const QSize size = art::layoutSize(QString::fromLatin1(name));
            const QPixmap p = art::picture(QString::fromLatin1(name), ratio);
            EXPECT_EQ(p.devicePixelRatio(), ratio) << name;
            EXPECT_EQ(p.size(), QSize(devicePixels(size.width(), ratio), devicePixels(size.height(), ratio)))
                << name << " at " << ratio;
        }
        const QPixmap icon = art::windowIcon().pixmap(QSize(32, 32), ratio);
        EXPECT_EQ(icon.size(), QSize(devicePixels(32, ratio), devicePixels(32, ratio))) << ratio;
    }
    // Drawn afresh, not stretched: twice the pixels hold more than twice
    // the same pixel.
    const QImage once = art::picture(QStringLiteral("C1b"), 1).toImage();
    const QImage twice = art::picture(QStringLiteral("C1b"), 2).toImage();
    EXPECT_NE(once.scaled(twice.size()).convertToFormat(twice.format()), twice);
}

TEST(ScreenRatio, MainWindowSharpOnEveryScreen)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 4) << "main.cpp sets up four screens";
    ScriptedMainWindow w;
    shell::MainWindow& form = w.form;
    ASSERT_TRUE(w.run(kMidWalk)) << w.said.toStdString();
    const QSize layout = form.size();

    for (qreal ratio : {1.5, 2.0, 1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        form.windowHandle()->setScreen(screenAt(ratio));
        QApplication::processEvents();
        ASSERT_EQ(form.devicePixelRatioF(), ratio);
        EXPECT_EQ(form.size(), layout) << "the layout stays in layout pixels";

        const QImage shot = form.grab().toImage();
        EXPECT_EQ(shot.size(), QSize(devicePixels(layout.width(), ratio), devicePixels(layout.height(), ratio)));
        if (ratio != 1.0)
            shot.save(QStringLiteral("ratio_%1.png").arg(qRound(ratio * 100)));

        int pictures = 0;
        for (const QLabel* label : form.findChildren<QLabel*>()) {
            const QString name = art::shownName(label);
            if (name.isEmpty() || label->visibleRegion().isEmpty())
                continue; // not on the screen, so not drawn yet
            ++pictures;
            const QPixmap pixmap = label->pixmap();
            const QSize size = art::layoutSize(name);
            EXPECT_EQ(pixmap.devicePixelRatio(), ratio) << name.toStdString();
            EXPECT_EQ(pixmap.size(), QSize(devicePixels(size.width(), ratio), devicePixels(size.height(), ratio)))
                << name.toStdString();
            EXPECT_EQ(label->size(), size) << name.toStdString();
        }
        EXPECT_GE(pictures, 6) << "the interior, the plan, the marker and passengers";

        // A passenger wholly in view, whom no neighbour's picture overlaps,
        // is shown pixel for pixel: the screen holds exactly the picture
        // drawn for its ratio.
        const auto isPassenger = [](const QLabel* l) {
            return art::shownName(l).startsWith(QLatin1Char('C')) && l->isVisible();
        };
        const QLabel* seat = nullptr;
        for (const QLabel* label : form.findChildren<QLabel*>()) {
            if (!isPassenger(label) || label->visibleRegion() != QRegion(label->rect()))
                continue;
            bool overlapped = false;
            for (const QLabel* other : form.findChildren<QLabel*>())
                overlapped = overlapped
                    || (other != label && isPassenger(other) && other->parent() == label->parent()
                        && other->geometry().intersects(label->geometry()));
            if (!overlapped)
                seat = label;
        }
        ASSERT_TRUE(seat);
        const QImage picture = art::picture(art::shownName(seat), ratio).toImage();
        const QPoint at = seat->mapTo(&form, QPoint(0, 0));
        const QPoint corner(qRound(at.x() * ratio), qRound(at.y() * ratio));
        // The seat's number plate lies over its back; the rest is the
        // picture's own.
        QRegion plates;
        for (const QWidget* plate : seat->parentWidget()->findChildren<QWidget*>()) {
            if (plate->objectName().startsWith(QStringLiteral("ČísloSedadla"))
                && plate->geometry().intersects(seat->geometry())) {
                const QRect r = plate->geometry().translated(-seat->pos());
                plates += QRect(qFloor(r.x() * ratio), qFloor(r.y() * ratio), qCeil(r.width() * ratio) + 1,
                                qCeil(r.height() * ratio) + 1);
            }
        }
        int opaque = 0;
        int differing = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (qAlpha(picture.pixel(x, y)) == 255 && !plates.contains(QPoint(x, y))) {
                    ++opaque;
                    differing += (shot.pixel(corner + QPoint(x, y)) | 0xff000000) != picture.pixel(x, y);
                }
            }
        }
        EXPECT_GT(opaque, picture.width() * picture.height() / 2);
        EXPECT_EQ(differing, 0) << art::shownName(seat).toStdString();

        // The white box of the station name: four equal black sides, whole
        // device pixels thick.
        const int line = static_cast<int>(std::floor(ratio));
        const auto sides = borderThickness(shot, form.findChild<QWidget*>(QStringLiteral("Shape5")), ratio);
        EXPECT_EQ(sides, (std::array<int, 4> {line, line, line, line}));

        // The icon in the title bar and the task bar.
        EXPECT_EQ(form.windowIcon().pixmap(QSize(16, 16), ratio).size(),
                  QSize(devicePixels(16, ratio), devicePixels(16, ratio)));
    }

    // Walking on at 200 % moves the strip; its pictures stay as drawn.
    const auto* interior = form.findChild<QLabel*>(QStringLiteral("Image2"));
    const qint64 drawn = interior->pixmap().cacheKey();
    const QPoint before = interior->mapTo(&form, QPoint(0, 0));
    ASSERT_TRUE(w.run({QStringLiteral("click Command2"), QStringLiteral("wait 300ms")})) << w.said.toStdString();
    form.grab();
    EXPECT_NE(interior->mapTo(&form, QPoint(0, 0)), before);
    EXPECT_EQ(interior->pixmap().cacheKey(), drawn);
}
