#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include <QWidget>

#include "play/key_map.h"

class QLabel;
class QPushButton;
class QFrame;

namespace keys {

// The window "Klávesy": every action of a ride with its key. A click on a
// key (or Space on it) waits for the next key pressed, which becomes the
// action's key unless the map refuses it, when a line says why; Esc while
// it waits leaves the key as it was. "Výchozí klávesy" brings every default
// back. Laid out, so either language fits.
class KeysWindow : public QWidget {
public:
    // changed: the player changed a key; the window shows the map as it is.
    KeysWindow(play::KeyMap& keys, QWidget& mainWindow, std::function<void()> changed);
    void showOver();
    void refresh();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // The key pressed on a key's button while it waits for one.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wait(play::KeyAction a);
    void take(play::KeyAction a, const std::string& key);

    play::KeyMap& keys_;
    QWidget& mainWindow_;
    std::function<void()> changed_;
    std::array<QPushButton*, play::kKeyActions.size()> buttons_ {};
    QLabel* line_ = nullptr;
    std::optional<play::KeyAction> waiting_;
};

// The settings' button "Klávesy…", beneath OK, that opens the keys window.
class KeysPanel {
public:
    KeysPanel(play::KeyMap& keys, QWidget& mainWindow, std::function<void()> changed);
    ~KeysPanel();
    // The frame, for the settings screen to take.
    QWidget* panel() const;
    // The keys window once opened.
    KeysWindow* window() const { return window_.get(); }
    void open();

private:
    play::KeyMap& keys_;
    QWidget& mainWindow_;
    std::function<void()> changed_;
    QFrame* frame_;
    std::unique_ptr<KeysWindow> window_;
};

} // namespace keys
