#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace app {

// M mutes the game at once, or gives it its sound back, wherever the keys
// are not being typed into a box.
class MuteKey : public QObject {
public:
    MuteKey(QWidget& window, std::function<void()> toggle);
    bool eventFilter(QObject*, QEvent* e) override;

private:
    std::function<void()> toggle_;
};

} // namespace app
