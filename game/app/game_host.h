#pragma once

#include "script/script_host.h"

namespace play {
class Game;
}
namespace shell {
class MainWindow;
} // namespace shell
namespace sound {
class SoundLog;
}

namespace app {

// What script mode sees of the game: its windows and timers.
class GameHost : public script::ScriptHost {
public:
    GameHost(play::Game& game, shell::MainWindow& form) : game_(game), form_(form) { }

    QWidget* window(const QString& name) const override;
    bool knowsWindow(const QString& name) const override;
    QString mainWindow() const override { return QStringLiteral("Form1"); }
    const core::Timer* timer(const QString& window, const QString& name) const override;
    std::optional<QString> property(QWidget* control, const QString& name) const override;
    bool buildRest(QWidget* window) const override;
    std::optional<QStringList> sounds() const override;
    // Where script mode's sounds are logged, once the sounds exist.
    void setSoundLog(const sound::SoundLog* log) { soundLog_ = log; }
    const core::Clock* gameClock() const override;

private:
    play::Game& game_;
    shell::MainWindow& form_;
    const sound::SoundLog* soundLog_ = nullptr;
};

} // namespace app
