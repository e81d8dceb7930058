/*
 * Plays a text script against the program's windows and reports on a text stream. load() fetches
 * the lines, readHead() picks out the seed and start time, and run() sends line after line through
 * runLine(), which finds the command in a table and calls its handler. Handlers turn names into
 * widgets with resolve() and move time with wait(). Three outcomes are kept apart: an error is a
 * mistake in the script, an ignored action is one a user could not have made, and a failed
 * expectation is counted. Errors and failures decide the exit code.
 */
#include "script/script_runner.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

#include "core/text.h"
#include "script/script_host.h"
#include "script/script_line.h"
#include "script/widget_driver.h"
#include "windows/forms/form_widgets.h"
#include "windows/forms/no_break.h"
#include "windows/forms/tab_strip.h"

namespace script {

// The host, scheduler, clock and stream are held by reference and must outlive the runner. ended
// has to be callable, as run() calls it without a test.
ScriptRunner::ScriptRunner(ScriptHost& host, core::Scheduler& scheduler, core::VirtualClock& clock, QTextStream& out,
                           std::function<bool()> ended)
    : host_(host),
      scheduler_(scheduler),
      clock_(clock),
      out_(out),
      ended_(std::move(ended))
{ }

// Reads the input to its end before returning, also from standard input (path "-"). When it cannot
// be opened, lines stays untouched.
bool ScriptRunner::load(const QString& path, QStringList& lines)
{
    QFile file;
    bool open = false;
    if (path == QLatin1String("-"))
        open = file.open(stdin, QIODevice::ReadOnly);
    else {
        file.setFileName(path);
        open = file.open(QIODevice::ReadOnly);
    }
    if (!open)
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    // A final newline yields one empty last entry, which skipped() drops later. Removing a
    // trailing \r lets files with Windows line ends play the same.
    lines = text.split(QLatin1Char('\n'));
    for (QString& l : lines) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    return true;
}

// Stops at the first line that is not a two-word seed or clock command. A bad value clears ok for
// good but does not stop the scan, and of two seed lines the later one counts.
ScriptHead ScriptRunner::readHead(const QStringList& lines)
{
    ScriptHead head;
    for (const QString& line : lines) {
        if (skipped(line))
            continue;
        const QStringList w = words(line);
        if (w[0] == QLatin1String("seed") && w.size() == 2) {
            bool ok = false;
            head.seed = w[1].toUInt(&ok);
            head.ok = head.ok && ok;
        } else if (w[0] == QLatin1String("clock") && w.size() == 2) {
            const auto t = core::parseClockText(w[1].toStdString());
            if (t)
                head.startTime = *t;
            head.ok = head.ok && t.has_value();
        } else {
            break;
        }
    }
    return head;
}

// Plays the given lines first and then, if more is set, whatever it supplies until it returns
// nothing. The result is 0 only without failed expectations and without errors.
int ScriptRunner::run(const QStringList& lines, const std::function<std::optional<QString>()>& more)
{
    for (int i = 0;; ++i) {
        std::optional<QString> line;
        if (i < lines.size())
            line = lines[i];
        else if (more)
            line = more();
        if (!line)
            break;
        // Counts from 1 and includes blank lines and comments, so that messages match the script's
        // own numbering.
        line_ = i + 1;
        if (skipped(*line))
            continue;
        // A handler may report an error and still return true, as clickLine() does; error() has
        // then set errors_ itself.
        if (!runLine(*line))
            errors_ = true;
        // Delivers pending events, so the next line and the question whether the program has ended
        // see the effects of this one.
        QApplication::processEvents();
        // Whoever writes the lines as they come reads the answers as they come.
        if (more)
            out_.flush();
        if (ended_()) {
            out_ << "ended at line " << line_ << '\n';
            // The remaining lines are dropped without counting as failures.
            break;
        }
    }
    out_ << passed_ << " passed, " << failed_ << " failed\n";
    out_.flush();
    return (failed_ == 0 && !errors_) ? 0 : 1;
}

// Does not stop the script: the next line still plays, but the exit code becomes 1.
void ScriptRunner::error(const QString& message)
{
    out_ << "error line " << line_ << ": " << message << '\n';
    errors_ = true;
}

// Leaves errors_ alone, so an action without effect does not spoil the exit code.
void ScriptRunner::ignored(const QString& name, const QString& why)
{
    out_ << "ignored: " << name << " (" << why << ")\n";
}

// The commands of the language: the word, how many words a line of it has
// at least and at most (-1: the rest of the line is one argument), and
// what it does. A line that fits none is not understood.
const std::vector<ScriptRunner::Command>& ScriptRunner::commands()
{
    static const std::vector<Command> all = {
        {"seed", 2, 2, &ScriptRunner::seedLine},     {"clock", 2, 2, &ScriptRunner::clockLine},
        {"wait", 2, 2, &ScriptRunner::waitLine},     {"waituntil", 2, 2, &ScriptRunner::waitUntilLine},
        {"click", 2, 4, &ScriptRunner::clickLine},   {"type", 2, -1, &ScriptRunner::typeLine},
        {"tab", 3, -1, &ScriptRunner::tabLine},      {"key", 3, 3, &ScriptRunner::keyLine},
        {"close", 2, 2, &ScriptRunner::closeLine},   {"expect", 3, -1, &ScriptRunner::expectLine},
        {"print", 3, 3, &ScriptRunner::expectLine},  {"screenshot", 3, -1, &ScriptRunner::screenshotLine},
        {"sounds", 1, 1, &ScriptRunner::soundsLine},
    };
    return all;
}

bool ScriptRunner::runLine(const QString& line)
{
    const QStringList w = words(line);
    const QString& cmd = w[0];
    // The handler gets the state from before its own line. The first command other than seed or
    // clock ends the head, and no later line reopens it.
    const bool wasHead = head_;
    head_ = head_ && (cmd == QLatin1String("seed") || cmd == QLatin1String("clock"));
    for (const Command& c : commands()) {
        if (cmd == QLatin1String(c.word) && w.size() >= c.least && (c.most < 0 || w.size() <= c.most))
            return (this->*c.run)(w, line, wasHead);
    }
    if (cmd == QLatin1String("seed"))
        return seedLine(w, line, wasHead); // says what is wrong with it
    error(QStringLiteral("not understood: ") + line);
    return false;
}

bool ScriptRunner::seedLine(const QStringList& w, const QString&, bool wasHead)
{
    // runLine() also sends seed lines with a wrong number of words here, so the size has to be
    // checked before w[1] is read.
    if (!wasHead || w.size() != 2) {
        error(QStringLiteral("seed only at the head of the script"));
        return false;
    }
    bool ok = false;
    w[1].toUInt(&ok);
    if (!ok) {
        error(QStringLiteral("bad seed (a whole number from 0 to 4294967295): ") + w[1]);
        return false;
    }
    return true; // taken before the windows were created
}

bool ScriptRunner::clockLine(const QStringList& w, const QString&, bool wasHead)
{
    const auto t = core::parseClockText(w[1].toStdString());
    if (!t) {
        error(QStringLiteral("bad time: ") + w[1]);
        return false;
    }
    // In the head, readHead() has already taken the time as the start time; only a later clock
    // line sets the running clock.
    if (!wasHead)
        clock_.set(*t);
    return true;
}

bool ScriptRunner::waitLine(const QStringList& w, const QString&, bool)
{
    core::Millis d = 0;
    if (!duration(w[1], d)) {
        error(QStringLiteral("bad duration (a whole number of ms, s, m or h, at most 1000h): ") + w[1]);
        return false;
    }
    return wait(d);
}

bool ScriptRunner::waitUntilLine(const QStringList& w, const QString&, bool)
{
    const auto t = core::parseClockText(w[1].toStdString());
    if (!t) {
        error(QStringLiteral("bad time: ") + w[1]);
        return false;
    }
    // The clock the game shows: ahead of the computer's once time was sped up.
    const core::Clock* game = host_.gameClock();
    const core::Millis now = (game ? *game : static_cast<const core::Clock&>(clock_)).timeOfDay();
    core::Millis d = *t - now;
    // Up to 999 ms late still counts as the wanted second. For 8:50:00, a clock at 8:50:00.400
    // gives d = -400, raised to 0 below, so there is no wait; at 8:50:01.000 d is -1000 and the
    // wait runs to 8:50:00 on the next day.
    if (d < -999) // that second is over: the clock shows it again tomorrow
        d += core::kDayMs;
    d = std::max<core::Millis>(d, 0);
    if (scheduler_.pace() == 1)
        return wait(d);
    // A paused ride's clock stands: no wait brings it to any time.
    if (scheduler_.pace() == 0) {
        error(QStringLiteral("the game's clock stands still while the ride is paused: ") + w[1]);
        return false;
    }
    // While time runs fast, d of game time takes less real time; the pace
    // can drop back on the way, so the rest is measured again at each step.
    const core::Millis target = scheduler_.gameNow() + d;
    while (scheduler_.gameNow() < target) {
        // With 60000 ms of game time left at pace 5 this waits 12000 ms. If the pace falls to 1
        // halfway, 24000 ms of game time are left and the next round waits for them. The minimum
        // of 1 keeps the loop moving when the quotient is cut to 0, as with 3 ms left at pace 5.
        if (!wait(std::max<core::Millis>(1, (target - scheduler_.gameNow()) / scheduler_.pace())))
            return false;
    }
    return true;
}

bool ScriptRunner::clickLine(const QStringList& w, const QString& line, bool)
{
    if (w.size() == 3) { // a click takes a point, or none
        error(QStringLiteral("not understood: ") + line);
        return false;
    }
    click(w[1], w.mid(2));
    return true;
}

bool ScriptRunner::typeLine(const QStringList& w, const QString& line, bool)
{
    // The text is cut from the line itself rather than joined from w, so its spacing survives and
    // its escapes are resolved.
    type(w[1], rest(line, 2));
    return true;
}

bool ScriptRunner::tabLine(const QStringList& w, const QString& line, bool)
{
    Target t;
    QString why;
    if (!resolve(w[1], t, why)) {
        error(why);
        return false;
    }
    auto* tabs = dynamic_cast<forms::TabStrip*>(t.widget);
    const QString caption = rest(line, 2);
    if (!tabs) {
        error(w[1] + QStringLiteral(" is not a tab strip"));
        return false;
    }
    // A caption the strip lacks is a mistake in the script and so an error, even while the strip
    // is hidden; a tab that exists but cannot be clicked now is merely ignored.
    if (!tabs->captions().contains(caption)) {
        error(QStringLiteral("no tab ") + caption);
        return false;
    }
    if (!takesInput(t.window) || visiblePart(tabs).isEmpty())
        ignored(w[1], QStringLiteral("cannot be seen or window disabled"));
    else if (!tabs->clickTab(caption))
        ignored(w[1], QStringLiteral("tabs take no clicks"));
    return true;
}

bool ScriptRunner::keyLine(const QStringList& w, const QString&, bool)
{
    key(w[1], w[2]);
    return true;
}

// The window a line names, or an error.
bool ScriptRunner::resolveWindow(const QString& name, Target& t)
{
    QString why;
    if (!resolve(name, t, why) || !t.isWindow()) {
        // An empty why means the name was resolved, but to a control.
        error(why.isEmpty() ? name + QStringLiteral(" is not a window") : why);
        return false;
    }
    return true;
}

bool ScriptRunner::closeLine(const QStringList& w, const QString&, bool)
{
    Target t;
    if (!resolveWindow(w[1], t))
        return false;
    // Closing may end the program; run() notices that after this line.
    if (t.window->isVisible())
        t.window->close();
    else
        ignored(w[1], QStringLiteral("window not shown"));
    return true;
}

bool ScriptRunner::expectLine(const QStringList& w, const QString& line, bool)
{
    QString actual;
    QString why;
    const bool ok = w[1] == QLatin1String("Sounds") ? soundValue(w[2], actual, why) : value(w[1], w[2], actual, why);
    if (!ok) {
        error(why);
        return false;
    }
    if (w[0] == QLatin1String("print")) {
        out_ << w[1] << ' ' << w[2] << " = " << quoted(actual) << '\n';
        // Out at once, for whoever watches the script as it plays.
        out_.flush();
        return true;
    }
    const QString expected = rest(line, 3);
    if (forms::plainSpaces(actual) == forms::plainSpaces(expected)) {
        ++passed_;
    } else {
        // A mismatch is counted in failed_ and is no error, so the handler still returns true.
        ++failed_;
        out_ << "FAIL line " << line_ << ": " << w[1] << ' ' << w[2] << " is " << quoted(actual) << ", expected "
             << quoted(expected) << '\n';
    }
    return true;
}

bool ScriptRunner::screenshotLine(const QStringList& w, const QString& line, bool)
{
    Target t;
    if (!resolveWindow(w[1], t))
        return false;
    const QString file = rest(line, 2);
    // Renders the widget itself instead of copying the screen, so windows lying over it do not
    // show. The format is PNG whatever the file name ends in.
    if (!t.window->grab().save(file, "PNG")) {
        error(QStringLiteral("cannot write ") + file);
        return false;
    }
    return true;
}

// The sounds the program asked for since the last look, with their times.
bool ScriptRunner::soundsLine(const QStringList&, const QString&, bool)
{
    const auto all = host_.sounds();
    if (!all) {
        error(QStringLiteral("this program has no sounds"));
        return false;
    }
    // soundsSeen_ is shared with the property new of Sounds. With 2 of 5 sounds seen, this prints
    // the last three, and a following "print Sounds new" finds nothing.
    for (qsizetype i = soundsSeen_; i < all->size(); ++i)
        out_ << "sound " << all->at(i) << '\n';
    soundsSeen_ = all->size();
    return true;
}

// The pseudo-target Sounds: `last` (the last sound asked for), `new` (every
// sound since the last look, "; " between them, and from then on seen),
// `count` (how many so far).
bool ScriptRunner::soundValue(const QString& prop, QString& out, QString& error)
{
    const auto all = host_.sounds();
    if (!all) {
        error = QStringLiteral("this program has no sounds");
        return false;
    }
    // A sound without its time.
    const auto what = [](const QString& entry) { return entry.section(QLatin1Char(' '), 1); };
    if (prop == QLatin1String("last")) {
        out = all->isEmpty() ? QString() : what(all->last());
    } else if (prop == QLatin1String("count")) {
        out = QString::number(all->size());
    } else if (prop == QLatin1String("new")) {
        QStringList fresh;
        for (qsizetype i = soundsSeen_; i < all->size(); ++i)
            fresh.append(what(all->at(i)));
        // Reading marks the sounds as seen even when the expectation then fails; last and count
        // leave the mark alone.
        soundsSeen_ = all->size();
        out = fresh.join(QStringLiteral("; "));
    } else {
        error = QStringLiteral("Sounds has no property ") + prop;
        return false;
    }
    return true;
}

bool ScriptRunner::wait(core::Millis d)
{
    // Waits are capped one by one, but many of them could still add up; this limits the sum.
    // Subtracting on the right avoids adding two large times before the check.
    if (d > kLatestTime - scheduler_.now()) {
        error(QStringLiteral("waits past the latest time a script may reach"));
        return false;
    }
    scheduler_.advanceTo(scheduler_.now() + d);
    return true;
}

// Accepts "Window.Control", a window's name, or a bare control name, which is looked up in the
// main window. "Form1.Hodiny" and "Hodiny" thus reach the same label when Form1 is the main
// window. On failure the reason goes to error and nothing is printed.
bool ScriptRunner::resolve(const QString& name, Target& t, QString& error) const
{
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot > 0) {
        t.windowName = name.left(dot);
        t.controlName = name.mid(dot + 1);
    } else if (host_.knowsWindow(name)) {
        t.windowName = name;
    } else {
        t.windowName = host_.mainWindow();
        t.controlName = name;
    }
    if (!host_.knowsWindow(t.windowName)) {
        error = QStringLiteral("unknown window ") + t.windowName;
        return false;
    }
    t.window = host_.window(t.windowName);
    if (!t.window) {
        error = QStringLiteral("window ") + t.windowName + QStringLiteral(" does not exist yet");
        return false;
    }
    if (t.isWindow()) {
        t.widget = t.window;
        return true;
    }
    t.widget = t.window->findChild<QWidget*>(t.controlName);
    // Parts that a window builds late are requested only after the first search fails; a second
    // search is worthwhile only if something was built.
    if (!t.widget && host_.buildRest(t.window))
        t.widget = t.window->findChild<QWidget*>(t.controlName);
    if (!t.widget) {
        error = QStringLiteral("unknown control ") + name;
        return false;
    }
    return true;
}

void ScriptRunner::click(const QString& name, const QStringList& args)
{
    Target t;
    QString why;
    if (!resolve(name, t, why)) {
        error(why);
        return;
    }
    // The visible part is in window coordinates. Its centre is the default point, so a partly
    // covered control is hit where it shows.
    const QRect seen = visiblePart(t.widget);
    if (seen.isEmpty()) {
        ignored(name, QStringLiteral("cannot be seen"));
        return;
    }
    if (!takesInput(t.window)) {
        ignored(name, QStringLiteral("window disabled"));
        return;
    }
    QPoint at = seen.center();
    if (args.size() == 2) {
        bool okX = false, okY = false;
        const int x = args[0].toInt(&okX), y = args[1].toInt(&okY);
        if (!okX || !okY) {
            error(QStringLiteral("bad point"));
            return;
        }
        // Script points count from the control's top left corner in form units, so they are
        // converted to pixels and shifted to the control's place in the window.
        const QPoint origin = t.widget == t.window ? QPoint(0, 0) : t.widget->mapTo(t.window, QPoint(0, 0));
        at = origin + QPoint(forms::px(x), forms::px(y));
        if (!seen.contains(at)) {
            ignored(name, QStringLiteral("that point cannot be seen"));
            return;
        }
    }
    clickAt(t.window, at);
}

void ScriptRunner::type(const QString& name, const QString& text)
{
    Target t;
    QString why;
    if (!resolve(name, t, why)) {
        error(why);
        return;
    }
    // A refusal comes back with its reason and is reported as ignored, not as an error.
    if (!typeInto(t.widget, text, why))
        ignored(name, why);
}

void ScriptRunner::key(const QString& name, const QString& keyName)
{
    Target t;
    QString why;
    if (!resolve(name, t, why)) {
        error(why);
        return;
    }
    // Checked before the key name, so an unknown key sent to a hidden control is reported as
    // ignored.
    if (!t.window->isVisible() || !takesInput(t.window) || (!t.isWindow() && visiblePart(t.widget).isEmpty())) {
        ignored(name, QStringLiteral("takes no keys now"));
        return;
    }
    if (!pressKey(t.widget, keyName))
        error(QStringLiteral("unknown key ") + keyName);
}

bool ScriptRunner::value(const QString& name, const QString& prop, QString& out, QString& error) const
{
    // Splits the name by the same rule as resolve(), which cannot be used yet: it fails for a
    // window not created so far, while exists, visible and running have an answer for one.
    const int dot = name.indexOf(QLatin1Char('.'));
    const QString windowName = dot > 0 ? name.left(dot) : (host_.knowsWindow(name) ? name : host_.mainWindow());
    const QString controlName = dot > 0 ? name.mid(dot + 1) : (host_.knowsWindow(name) ? QString() : name);

    if (prop == QLatin1String("exists") && controlName.isEmpty() && host_.knowsWindow(windowName)) {
        out = host_.window(windowName) ? QStringLiteral("true") : QStringLiteral("false");
        return true;
    }
    if (prop == QLatin1String("visible") && controlName.isEmpty() && host_.knowsWindow(windowName)
        && !host_.window(windowName)) {
        out = QStringLiteral("false"); // not created yet: not on the screen
        return true;
    }
    if (prop == QLatin1String("running")) {
        if (!host_.window(windowName) && host_.knowsWindow(windowName)) {
            out = QStringLiteral("false"); // a window that does not exist runs no timer
            return true;
        }
        // Timers are not widgets, so resolve() would not find them; the host looks them up by
        // window and name.
        if (const core::Timer* timer = host_.timer(windowName, controlName)) {
            out = timer->running() ? QStringLiteral("true") : QStringLiteral("false");
            return true;
        }
        error = QStringLiteral("no timer ") + name;
        return false;
    }
    Target t;
    if (!resolve(name, t, error))
        return false;
    // A value the program keeps itself takes precedence over what the widget shows.
    if (const auto own = host_.property(t.widget, prop)) {
        out = *own;
        return true;
    }
    const auto v = readProperty(t.widget, t.isWindow(), prop);
    if (!v) {
        error = name + QStringLiteral(" has no property ") + prop;
        return false;
    }
    out = *v;
    return true;
}

} // namespace script
