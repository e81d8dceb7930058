/*
 * Answers script mode's lookups by name: Form1 is the one window and Timer1 its one timer, and
 * other names give null. Names are compared exactly, including case.
 */
#include "prototype/prototype_host.h"

#include "prototype/main_window.h"
#include "prototype/prototype_rules.h"
#include "script/widget_driver.h"

namespace proto {

QWidget* PrototypeHost::window(const QString& name) const { return knowsWindow(name) ? &window_ : nullptr; }

bool PrototypeHost::knowsWindow(const QString& name) const { return name == QLatin1String("Form1"); }

const core::Timer* PrototypeHost::timer(const QString& window, const QString& name) const
{
    if (window == QLatin1String("Form1") && name == QLatin1String("Timer1"))
        return &rules_.clock.timer();
    return nullptr;
}

// Only the marker's left edge is answered here, straight from the conductor; everything else
// returns nullopt.
std::optional<QString> PrototypeHost::property(QWidget* control, const QString& name) const
{
    // The marker's places are not whole pixels; the rules keep the twips.
    if (name == QLatin1String("left") && control->objectName() == QLatin1String("Image1"))
        return script::twipsText(rules_.conductor.image1Left());
    return std::nullopt;
}

} // namespace proto
