#pragma once

class QLabel;
class QString;
class QWidget;

namespace shell {

// What a paused ride shows in place of the coach: the coach is covered, so
// a pause is no time to study the tickets held out, and says how to go on.
class PauseCover {
public:
    // Covers the coach view's window, in front of it and of the ticket over
    // it; hidden until the ride is paused.
    explicit PauseCover(QWidget* mainWindow);
    void show(bool paused);
    // Says which key goes on (Pause, unless the player chose another).
    void showKey(const QString& key);

private:
    QLabel* cover_;
};

} // namespace shell
