#include "app/look.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace app {

void setUpLook(QApplication& app)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette pal = QApplication::palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    pal.setColor(QPalette::Button, QColor(192, 192, 192));
    app.setPalette(pal);
}

} // namespace app
