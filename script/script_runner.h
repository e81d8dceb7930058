#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <optional>
#include <vector>

#include "core/clock.h"
#include "core/scheduler.h"

class QWidget;

namespace script {

class ScriptHost;

// What the head of a script sets before the windows exist.
struct ScriptHead {
    unsigned seed = 1;
    core::Millis startTime = 8LL * 3600 * 1000; // 08:00:00.000
    bool ok = true;
};

// Plays a script of the fixed command language against a program's real
// windows, on virtual time.
class ScriptRunner {
public:
    // ended tells whether the program has ended itself (its end button, the
    // main window's close box).
    ScriptRunner(ScriptHost& host, core::Scheduler& scheduler, core::VirtualClock& clock, QTextStream& out,
                 std::function<bool()> ended);

    // Reads the seed and clock lines at the head of a script.
    static ScriptHead readHead(const QStringList& lines);
    // Reads a script file ("-": standard input) into lines; false if unreadable.
    static bool load(const QString& path, QStringList& lines);

    // Runs every line, then each line more gives until it gives none;
    // returns the exit code (0: every expect passed and every line was
    // understood).
    int run(const QStringList& lines, const std::function<std::optional<QString>()>& more = {});

private:
    struct Target {
        QWidget* widget = nullptr; // the control, or the window itself
        QWidget* window = nullptr;
        QString windowName;
        QString controlName; // empty for a window
        bool isWindow() const { return controlName.isEmpty(); }
    };

    // One command of the language; wasHead: the line stands among the
    // seed and clock lines at the head of the script.
    using Run = bool (ScriptRunner::*)(const QStringList& words, const QString& line, bool wasHead);
    struct Command {
        const char* word;
        qsizetype least;
        qsizetype most; // -1: any number more
        Run run;
    };
    static const std::vector<Command>& commands();

    bool runLine(const QString& line);
    bool seedLine(const QStringList& w, const QString& line, bool wasHead);
    bool clockLine(const QStringList& w, const QString& line, bool wasHead);
    bool waitLine(const QStringList& w, const QString& line, bool wasHead);
    bool waitUntilLine(const QStringList& w, const QString& line, bool wasHead);
    bool clickLine(const QStringList& w, const QString& line, bool wasHead);
    bool typeLine(const QStringList& w, const QString& line, bool wasHead);
    bool tabLine(const QStringList& w, const QString& line, bool wasHead);
    bool keyLine(const QStringList& w, const QString& line, bool wasHead);
    bool closeLine(const QStringList& w, const QString& line, bool wasHead);
    bool expectLine(const QStringList& w, const QString& line, bool wasHead);
    bool screenshotLine(const QStringList& w, const QString& line, bool wasHead);
    bool soundsLine(const QStringList& w, const QString& line, bool wasHead);
    bool soundValue(const QString& prop, QString& out, QString& error);
    bool resolveWindow(const QString& name, Target& t);
    bool resolve(const QString& name, Target& t, QString& error) const;
    bool wait(core::Millis d);
    void click(const QString& name, const QStringList& args);
    void type(const QString& name, const QString& text);
    void key(const QString& name, const QString& keyName);
    bool value(const QString& name, const QString& prop, QString& out, QString& error) const;
    void ignored(const QString& name, const QString& why);
    void error(const QString& message);

    ScriptHost& host_;
    core::Scheduler& scheduler_;
    core::VirtualClock& clock_;
    QTextStream& out_;
    std::function<bool()> ended_;
    int line_ = 0;
    int passed_ = 0;
    int failed_ = 0;
    bool errors_ = false;
    bool head_ = true;
    // How many of the program's sounds a script has seen (`sounds`,
    // `expect Sounds new`).
    qsizetype soundsSeen_ = 0;
};

} // namespace script
