#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QLabel;

// The game's pictures, drawn from the SVG sources in the resources at
// exactly their pixel size.
namespace art {

// A picture by name: "icon", "pointer", "marker", "plan", "interior",
// "legend", "C1a" .. "C4z".
QPixmap picture(const QString& name);

// Shows the named picture in a label and remembers its name, so tests can
// tell which picture a seat shows.
void show(QLabel* label, const QString& name);
QString shownName(const QLabel* label);

// The window icon, drawn afresh at each size a window system asks for.
QIcon windowIcon();

// The fully transparent mouse pointer of the header band.
QCursor blankPointer();
bool isBlankPointer(const QCursor& c);

} // namespace art
