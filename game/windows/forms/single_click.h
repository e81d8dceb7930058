#pragma once

class QAbstractButton;

namespace forms {

// A button whose caption changes under the pointer ("Skončit jízdu" turns
// into "Ukončit hru") takes a double click as one click: the second press,
// which comes as a double-click event, does not press it again. Two
// separate clicks stay two clicks.
void takeDoubleClickAsOne(QAbstractButton* button);

} // namespace forms
