#pragma once

#include <QWidget>

#include "script/script_host.h"

// A script host that sees only the main window, for UI tests that play a
// few script lines against it.
class MainWindowOnly : public script::ScriptHost {
public:
    explicit MainWindowOnly(QWidget& form) : form_(form) {}
    QWidget* window(const QString& name) const override { return name == mainWindow() ? &form_ : nullptr; }
    bool knowsWindow(const QString& name) const override { return name == mainWindow(); }
    QString mainWindow() const override { return QStringLiteral("Form1"); }
    const core::Timer* timer(const QString&, const QString&) const override { return nullptr; }

private:
    QWidget& form_;
};
