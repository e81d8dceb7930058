#include "app/game_size.h"

#include <QByteArray>
#include <QtGlobal>
#include <optional>

#include "app/preferences.h"

namespace app {

namespace {
// Until applyChosenSize() runs (script mode without a folder of its own),
// the game is at its designed size, or at the environment's.
std::optional<int> startedAt;
} // namespace

int applyChosenSize()
{
    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        startedAt = 0;
        return 0;
    }
    // A value out of the steps reads as the default (Preferences::read).
    const int chosen = Preferences().read(kSize);
    if (chosen != play::kDefaultSize)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(chosen / 100.0));
    startedAt = chosen;
    return chosen;
}

int sizeAtStart()
{
    if (!startedAt)
        return !qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR") ? 0 : play::kDefaultSize;
    return *startedAt;
}

} // namespace app
