#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace core {
class Timer;
class Clock;
} // namespace core

namespace script {

// What a program tells the script runner about itself.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;

    // The window of that name once it exists, else nullptr.
    virtual QWidget* window(const QString& name) const = 0;
    // Whether the program has a window of that name at all.
    virtual bool knowsWindow(const QString& name) const = 0;
    // Builds the parts of a window that it leaves until they are first
    // shown, so that their controls can be found by name; true when it
    // built something.
    virtual bool buildRest(QWidget* window) const
    {
        (void)window;
        return false;
    }
    // The first window, where a bare control name is looked up.
    virtual QString mainWindow() const = 0;
    // A timer of a window, by its name (Timer1, TimerSt1 …), or nullptr.
    virtual const core::Timer* timer(const QString& window, const QString& name) const = 0;
    // Every sound the program asked for so far, oldest first, each as
    // "H:MM:SS what" ("8:50:00 whistle"); nothing for a program without
    // sounds.
    virtual std::optional<QStringList> sounds() const { return std::nullopt; }
    // The clock the game shows, when it can run ahead of the computer's
    // (fast time); waituntil waits for it. nullptr: the computer's clock.
    virtual const core::Clock* gameClock() const { return nullptr; }
    // A control's property where the program keeps the value itself.
    virtual std::optional<QString> property(QWidget* control, const QString& name) const
    {
        (void)control;
        (void)name;
        return std::nullopt;
    }
};

} // namespace script
