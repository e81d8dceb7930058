// Kolvana03: the conductor of a regional train in northern Bohemia.
//
//   Kolvana03                    the game, on the computer's clock
//   Kolvana03 --script FILE      plays a script on virtual time ("-": stdin)
//   Kolvana03 --screenshot FILE  saves the main window as a PNG and exits
//   Kolvana03 --help | --version

#include <QGuiApplication>

#include "app/game_host.h"
#include "app/program.h"
#include "shell/form1.h"
#include "play/game.h"

namespace {

// The game's rules, its windows and what script mode sees of them.
class GameSession : public app::Session {
public:
    explicit GameSession(const app::SessionSetup& s)
        : game_(s.scheduler, s.clock, s.quit, s.seed), form_(game_), host_(game_, form_)
    {
    }
    QWidget& mainWindow() override { return form_; }
    void refresh() override { form_.refresh(); }
    script::ScriptHost& scriptHost() override { return host_; }

private:
    play::Game game_;
    shell::Form1 form_;
    app::GameHost host_;
};

} // namespace

int main(int argc, char* argv[])
{
    // Desktops match the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(KOLVANA_APP_ID));
    return app::runProgram(argc, argv, QStringLiteral("Kolvana03"), QStringLiteral("Kolvana: průvodčí osobního vlaku"),
                           [](const app::SessionSetup& s) { return std::make_unique<GameSession>(s); });
}
