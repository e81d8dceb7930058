#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace play {
class KeyMap;
}

namespace app {

// M (or the key the player gave it) mutes the game at once, or gives it
// its sound back, wherever the keys are not being typed into a box.
class MuteKey : public QObject {
public:
    MuteKey(QWidget& window, const play::KeyMap& keys, std::function<void()> toggle);
    bool eventFilter(QObject*, QEvent* e) override;

private:
    const play::KeyMap& keys_;
    std::function<void()> toggle_;
};

} // namespace app
