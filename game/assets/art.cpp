#include "assets/art.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSize>
#include <QSvgRenderer>

namespace art {

namespace {

QSize sizeOf(const QString& name)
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

QPixmap render(const QString& name, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/assets/%1.svg").arg(name));
    QPainter p(&image);
    if (svg.isValid()) {
        svg.render(&p, QRectF(QPointF(0, 0), size));
    } else {
        // A plain stand-in keeps the layout whole while a picture is missing.
        p.fillRect(image.rect(), QColor(230, 230, 230));
        p.setPen(Qt::darkGray);
        p.drawRect(image.rect().adjusted(0, 0, -1, -1));
        p.drawText(image.rect(), Qt::AlignCenter, name);
    }
    return QPixmap::fromImage(image);
}

} // namespace

QPixmap picture(const QString& name)
{
    static QHash<QString, QPixmap> cache;
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.insert(name, render(name, sizeOf(name)));
    return *it;
}

void show(QLabel* label, const QString& name)
{
    if (label->property("picture").toString() == name)
        return;
    label->setProperty("picture", name);
    label->setPixmap(picture(name));
}

QString shownName(const QLabel* label) { return label->property("picture").toString(); }

QIcon windowIcon()
{
    QIcon icon;
    icon.addPixmap(picture(QStringLiteral("icon")));
    for (int s : {16, 48, 64, 128, 256})
        icon.addPixmap(render(QStringLiteral("icon"), QSize(s, s)));
    return icon;
}

QCursor blankPointer() { return QCursor(picture(QStringLiteral("pointer")), 0, 0); }

bool isBlankPointer(const QCursor& c) { return c.shape() == Qt::BitmapCursor; }

} // namespace art
