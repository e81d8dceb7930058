/*
 * Swallows a button's double-click events in a filter object that the button owns as its child.
 */
#include "windows/forms/single_click.h"

#include <QAbstractButton>
#include <QEvent>

namespace forms {

namespace {
class DoubleClickAsOne : public QObject {
public:
    using QObject::QObject;

protected:
    // True ends the event here; false lets presses and releases through.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::MouseButtonDblClick; }
};
} // namespace

void takeDoubleClickAsOne(QAbstractButton* button) { button->installEventFilter(new DoubleClickAsOne(button)); }

} // namespace forms
