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
    // A chosen row (the journal's tables, a list) in white on navy, as on
    // the classic desktop: Fusion's light blue leaves white text at 3.7 : 1.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Highlight, QColor(0, 0, 128));
        pal.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    app.setPalette(pal);
}

} // namespace app
