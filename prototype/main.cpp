// Kolvana: the early mock-up of the conductor game's main window.
//
//   Kolvana                    the mock-up, on the computer's clock
//   Kolvana --script FILE      plays a script on virtual time ("-": stdin)
//   Kolvana --screenshot FILE  saves the window as a PNG and exits

#include "app/program.h"
#include "prototype/main_window.h"
#include "prototype/prototype_host.h"
#include "prototype/prototype_rules.h"

namespace {

// The mock-up's rules, its window and what script mode sees of them.
class PrototypeSession : public app::Session {
public:
    explicit PrototypeSession(const app::SessionSetup& s)
        : rules_(s.scheduler, s.clock, s.quit),
          window_(rules_),
          host_(rules_, window_)
    { }
    QWidget& mainWindow() override { return window_; }
    void refresh() override { window_.refresh(); }
    script::ScriptHost& scriptHost() override { return host_; }

private:
    proto::Rules rules_;
    proto::MainWindow window_;
    proto::PrototypeHost host_;
};

} // namespace

int main(int argc, char* argv[])
{
    return app::runProgram(argc, argv, QStringLiteral("Kolvana"),
                           QT_TRANSLATE_NOOP("app::CommandLine", "Kolvana: náhled hlavního okna"),
                           [](const app::SessionSetup& s) { return std::make_unique<PrototypeSession>(s); });
}
