#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

namespace forms {

// What a screen reader should say at once, though no control the player
// touched has changed: the dispatcher's order, a message, a judgement's
// line. Qt 6.4 has no announcement event of its own, so the announcer is
// a notification (AT-SPI's role "notification") that shows itself anew with
// each line, the way screen readers such as Orca are told of a fresh
// notice. It takes no room and draws nothing.
class Announcer : public QWidget {
public:
    explicit Announcer(QWidget* parent);
    // Says the lines as one notice, in their order: a screen reader reads a
    // notice when it is shown, with the words it has then, so what comes
    // at one moment is said at once. Lines said again are said again.
    void announce(const QStringList& lines);
    // The last line said.
    QString line() const { return line_; }

private:
    QString line_;
};

} // namespace forms
