// Kolvana03: the conductor of a regional train in northern Bohemia.
//
//   Kolvana03                        the game, on the computer's clock
//   Kolvana03 --script FILE          plays a script on virtual time ("-": stdin)
//   Kolvana03 --screenshot FILE      saves the main window as a PNG and exits
//   Kolvana03 --data-dir DIR         keeps the ride journal in DIR
//   Kolvana03 --export-journal FILE  writes the ride journal as CSV and exits
//   Kolvana03 --help | --version

#include <QGuiApplication>
#include <cstdio>

#include "app/game_host.h"
#include "app/program.h"
#include "journal/journal.h"
#include "journal/journal_csv.h"
#include "journal/recorder/ride_recorder.h"
#include "play/game.h"
#include "shell/form1.h"

namespace {

// The game's rules, its ride journal, its windows and what script mode
// sees of them.
class GameSession : public app::Session {
public:
    explicit GameSession(const app::SessionSetup& s)
        : game_(s.scheduler, s.clock, s.quit, s.seed),
          recorder_(game_, journal_,
                    [this](const std::string& text) {
                        game_.showNotice(text);
                        form_.refresh();
                    }),
          form_(game_, &recorder_), host_(game_, form_), dataDir_(s.dataDir)
    {
    }
    QWidget& mainWindow() override { return form_; }
    void refresh() override { form_.refresh(); }
    script::ScriptHost& scriptHost() override { return host_; }
    void shown() override { recorder_.open(dataDir_); }

private:
    play::Game game_;
    journal::Journal journal_;
    journal::RideRecorder recorder_;
    shell::Form1 form_;
    app::GameHost host_;
    QString dataDir_;
};

// --export-journal: the rides as CSV, oldest first.
int exportJournal(const QString& dataDir, const QString& file)
{
    journal::Journal journal;
    const journal::JournalProblem opened = journal.open(dataDir);
    if (!journal.isOpen()) {
        std::fprintf(stderr, "%s\n", qPrintable(journal::playerMessage(opened)));
        return 1;
    }
    if (opened) // a damaged journal was put aside: said, and the new one exported
        std::fprintf(stderr, "%s\n", qPrintable(journal::playerMessage(opened)));
    if (const journal::JournalProblem p = journal::exportCsv(journal, file)) {
        std::fprintf(stderr, "%s\n", qPrintable(journal::playerMessage(p)));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Desktops match the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(KOLVANA_APP_ID));
    return app::runProgram(
        argc, argv, QStringLiteral("Kolvana03"), QStringLiteral("Kolvana: průvodčí osobního vlaku"),
        [](const app::SessionSetup& s) { return std::make_unique<GameSession>(s); }, &exportJournal);
}
