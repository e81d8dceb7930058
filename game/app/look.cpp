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
    // A control that takes no input now still says what it is: its grey
    // text stays readable on the grey of the window.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, QColor(76, 76, 76));
    app.setPalette(pal);
}

} // namespace app
