#pragma once

class QLabel;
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

private:
    QLabel* cover_;
};

} // namespace shell
