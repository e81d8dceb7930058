#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

class QLabel;

// The game's pictures, drawn from the SVG sources in the resources for the
// screen they are shown on: a picture of 104 × 66 pixels of the layout
// holds 208 × 132 pixels on a screen at 200 %, so it is as sharp as the text.
namespace art {

// The size a picture takes in the layout, in logical pixels.
QSize layoutSize(const QString& name);

// A picture by name ("icon", "pointer", "marker", "plan", "interior",
// "legend", "C1a" .. "C4z") drawn for a device pixel ratio: its pixmap holds
// the layout size times the ratio, rounded up, and carries the ratio.
// Each picture is drawn once per ratio and kept.
QPixmap picture(const QString& name, qreal ratio = 1.0);

// Shows the named picture in a label at the ratio of the label's screen and
// draws it again when the label comes to a screen with another ratio. A
// label that has never been painted gets its picture at its first paint.
// Remembers the name, so tests can tell which picture a seat shows.
void show(QLabel* label, const QString& name);
QString shownName(const QLabel* label);

// The window icon, drawn afresh at each size and ratio a window system asks for.
QIcon windowIcon();

// The fully transparent mouse pointer of the header band.
QCursor blankPointer();
bool isBlankPointer(const QCursor& c);

} // namespace art
