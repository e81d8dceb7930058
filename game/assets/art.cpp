#include "assets/art.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <cmath>

namespace art {

namespace {

constexpr const char* kPictureName = "picture";

// Whole device pixels that cover size × ratio; the picture is stretched
// over them by less than a pixel, so an opaque picture stays opaque (and
// blits) at 125 % and 150 % too.
QSize devicePixels(QSize size, qreal ratio)
{
    auto cover = [ratio](int n) { return std::max(1, static_cast<int>(std::ceil(n * ratio - 1e-6))); };
    return {cover(size.width()), cover(size.height())};
}

QPixmap render(const QString& name, QSize pixels, qreal ratio)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(ratio);
    const QRectF area(QPointF(0, 0), QSizeF(pixels) / ratio);
    QSvgRenderer svg(QStringLiteral(":/assets/%1.svg").arg(name));
    QPainter p(&image);
    if (svg.isValid()) {
        svg.render(&p, area);
    } else {
        // A plain stand-in keeps the layout whole while a picture is missing.
        p.fillRect(area, QColor(230, 230, 230));
        p.setPen(Qt::darkGray);
        p.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
        p.drawText(area, Qt::AlignCenter, name);
    }
    p.end();
    return QPixmap::fromImage(std::move(image));
}

// Before a picture's label paints, it gets the picture drawn for the ratio
// it paints at. Checking at each paint, rather than waiting for one of the
// screen-change events, catches every way the ratio changes: the window
// moved to another screen, the screen's scale changed, a first show on a
// screen other than the primary one. It also leaves a picture undrawn
// until it is first seen: the coach and the passengers are not drawn while
// the player is still choosing a line.
class Sharpener : public QObject {
public:
    using QObject::QObject;

    static void sharpen(QLabel* label)
    {
        const qreal ratio = label->devicePixelRatioF();
        const QPixmap shown = label->pixmap();
        if (shown.isNull() || shown.devicePixelRatio() != ratio)
            label->setPixmap(picture(shownName(label), ratio));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            sharpen(static_cast<QLabel*>(watched));
        return false;
    }
};

Sharpener* sharpener()
{
    static QPointer<Sharpener> one;
    if (!one)
        one = new Sharpener(QCoreApplication::instance());
    return one;
}

// The window icon at whatever size and ratio is asked for.
class IconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        QSvgRenderer(QStringLiteral(":/assets/icon.svg")).render(painter, QRectF(rect));
    }
    // Each size drawn once for every window of the game.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        static QHash<QPair<int, int>, QPixmap> drawn;
        const QPair<int, int> key(size.width(), size.height());
        if (!drawn.contains(key))
            drawn.insert(key, render(QStringLiteral("icon"), size, 1.0));
        return drawn.value(key);
    }
    // The sizes a window's icon is handed to the window system in, which
    // draws them all as the window is made: a title bar's and a task
    // switcher's. Menus and software centres take the installed icons.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {{16, 16}, {24, 24}, {32, 32}, {48, 48}}; }
    QIconEngine* clone() const override { return new IconEngine; }
    QString key() const override { return QStringLiteral("kolvana-art"); }
};

} // namespace

QSize layoutSize(const QString& name)
{
    if (name == QLatin1String("plan"))
        return {625, 89};
    if (name == QLatin1String("interior"))
        return {2869, 337};
    if (name == QLatin1String("legend"))
        return {297, 209};
    if (name.size() == 3 && name.startsWith(QLatin1Char('C')))
        return {104, 66};
    return {32, 32}; // icon, pointer, marker
}

QPixmap picture(const QString& name, qreal ratio)
{
    if (!(ratio >= 0.25 && ratio <= 16))
        ratio = 1; // no screen reports such a ratio; draw for 100 %
    static QHash<QString, QPixmap> cache;
    const QString key = name + QLatin1Char('@') + QString::number(ratio);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, render(name, devicePixels(layoutSize(name), ratio), ratio));
    return *it;
}

void show(QLabel* label, const QString& name)
{
    const QString before = shownName(label);
    if (before == name)
        return;
    if (before.isEmpty()) {
        label->installEventFilter(sharpener());
        // A picture a fraction of a pixel larger than its label lies from
        // the top left corner, never shifted by half a pixel.
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Until its first paint the label holds no picture; like every
        // label of the game it reads no text as markup.
        label->setTextFormat(Qt::PlainText);
    }
    label->setProperty(kPictureName, name);
    // A picture already on the screen changes at once; one never seen yet
    // is drawn at its first paint.
    if (!label->pixmap().isNull())
        label->setPixmap(picture(name, label->devicePixelRatioF()));
}

QString shownName(const QLabel* label) { return label->property(kPictureName).toString(); }

QIcon windowIcon() { return QIcon(new IconEngine); }

QCursor blankPointer()
{
    return QCursor(picture(QStringLiteral("pointer"), qGuiApp ? qGuiApp->devicePixelRatio() : 1.0), 0, 0);
}

bool isBlankPointer(const QCursor& c) { return c.shape() == Qt::BitmapCursor; }

} // namespace art
