#include "app/fast_factor_setting.h"

#include <QSettings>

#include "play/game.h"

namespace app {

namespace {
const char* const kKey = "fastTime/factor";
}

FastFactorSetting::FastFactorSetting(play::Game& game)
{
    // A value the game does not offer is left unused: the default stays.
    game.chooseFastFactor(QSettings().value(QLatin1String(kKey), game.fastFactor()).toInt());
    game.listen([&game](const play::GameEvent& e) {
        if (e.kind == play::GameEvent::Kind::FastFactorChosen)
            QSettings().setValue(QLatin1String(kKey), game.fastFactor());
    });
}

} // namespace app
