#include "app/fast_factor_setting.h"

#include <QCoreApplication>
#include <QSettings>

#include "play/game.h"

namespace app {

namespace {
const char* const kKey = "fastTime/factor";

// The program's preferences: ~/.config/Kolvana/Kolvana03.conf on Linux.
QSettings preferences()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kolvana"),
                     QCoreApplication::applicationName());
}
} // namespace

FastFactorSetting::FastFactorSetting(play::Game& game)
{
    // A value the game does not offer is left unused: the default stays.
    game.chooseFastFactor(preferences().value(QLatin1String(kKey), game.fastFactor()).toInt());
    game.listen([&game](const play::GameEvent& e) {
        if (e.kind == play::GameEvent::Kind::FastFactorChosen)
            preferences().setValue(QLatin1String(kKey), game.fastFactor());
    });
}

} // namespace app
