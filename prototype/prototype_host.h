#pragma once

#include "script/script_host.h"

namespace proto {

class Rules;
class MainWindow;

// What script mode sees of the mock-up: its one window and its timer.
class PrototypeHost : public script::ScriptHost {
public:
    PrototypeHost(const Rules& rules, MainWindow& window) : rules_(rules), window_(window) { }

    QWidget* window(const QString& name) const override;
    bool knowsWindow(const QString& name) const override;
    QString mainWindow() const override { return QStringLiteral("Form1"); }
    const core::Timer* timer(const QString& window, const QString& name) const override;
    std::optional<QString> property(QWidget* control, const QString& name) const override;

private:
    const Rules& rules_;
    MainWindow& window_;
};

} // namespace proto
