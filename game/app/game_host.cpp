#include "app/game_host.h"

#include "script/widget_driver.h"
#include "shell/form1.h"
#include "play/game.h"

namespace app {

QWidget* GameHost::window(const QString& name) const
{
    if (name == QLatin1String("Form1"))
        return &form_;
    if (name == QLatin1String("Chyba"))
        return form_.chyba();
    if (name == QLatin1String("Timers"))
        return form_.timersWindow();
    return nullptr;
}

bool GameHost::knowsWindow(const QString& name) const
{
    return name == QLatin1String("Form1") || name == QLatin1String("Timers") || name == QLatin1String("Chyba");
}

const core::Timer* GameHost::timer(const QString& window, const QString& name) const
{
    if (window == QLatin1String("Form1") && name == QLatin1String("Timer1"))
        return &game_.rideClock().timer();
    if (window == QLatin1String("Form1") && name == QLatin1String("Timer2"))
        return &game_.ride().departureTimeout();
    if (window == QLatin1String("Form1") && name == QLatin1String("Timer3"))
        return &game_.walk().timer();
    if (window == QLatin1String("Chyba") && name == QLatin1String("Timer1"))
        return &game_.messages().timer();
    if (window == QLatin1String("Timers") && game_.timers())
        return game_.timers()->timer(name.toStdString());
    return nullptr;
}

std::optional<QString> GameHost::property(QWidget* control, const QString& name) const
{
    // The timetable row of the train's station is marked.
    if (name == QLatin1String("marked"))
        return control->property("marked").toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // The strip and the marker keep their own left edges, which need not be
    // whole pixels.
    if (name == QLatin1String("left")) {
        if (control->objectName() == QStringLiteral("Oddíl"))
            return script::twipsText(game_.walk().oddilLeft());
        if (control->objectName() == QLatin1String("Image1"))
            return script::twipsText(game_.walk().image1Left());
    }
    return std::nullopt;
}

} // namespace app
