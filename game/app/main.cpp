// Kolvana03: the conductor of a regional train in northern Bohemia.
//
//   Kolvana03                        the game, on the computer's clock
//   Kolvana03 --script FILE          plays a script on virtual time ("-": stdin)
//   Kolvana03 --screenshot FILE      saves the main window as a PNG and exits
//   Kolvana03 --data-dir DIR         keeps the ride journal in DIR
//   Kolvana03 --export-journal FILE  writes the ride journal as CSV and exits
//   Kolvana03 --help | --version

#include <QGuiApplication>

#include "app/game_session.h"
#include "app/game_size.h"
#include "app/journal_export.h"
#include "app/program.h"

int main(int argc, char* argv[])
{
    // Desktops match the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(KOLVANA_APP_ID));
    return app::runProgram(argc, argv, QStringLiteral("Kolvana03"),
                           QT_TRANSLATE_NOOP("app::CommandLine", "Kolvana: průvodčí osobního vlaku"),
                           &app::makeGameSession, &app::exportJournal, &app::applyChosenSize);
}
