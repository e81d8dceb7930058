#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

class QWidget;

// How script mode touches and reads the real widgets, as a player would.
namespace script {

// The part of w that can be seen, in its window's coordinates; empty when w
// or a container is hidden, or w is clipped away entirely.
QRect visiblePart(QWidget* w);

// Whether a window takes input: it is enabled and no modal window of the
// program blocks it.
bool takesInput(QWidget* window);

// A left click at a point of the window, delivered to whatever lies in front
// there, as the window system would.
void clickAt(QWidget* window, QPoint pos);

// Replaces the text of a text box key by key; why says what stops a person
// from typing there.
bool typeInto(QWidget* box, const QString& text, QString& why);

// A key press and release on a widget; false for an unknown key name.
bool pressKey(QWidget* w, const QString& keyName);

// A property of a control or window as script mode reads it; nothing when
// the property does not apply.
std::optional<QString> readProperty(QWidget* w, bool isWindow, const QString& prop);

// A twips value in its shortest text: whole numbers without a decimal point.
QString twipsText(double v);

} // namespace script
