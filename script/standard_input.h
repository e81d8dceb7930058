#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace script {

// A script read from standard input as it comes, so that another program
// can play along: it writes a line, reads what the game printed, and acts
// on the game meanwhile (a screen reader's client through AT-SPI). While
// the next line has not come, the game's windows go on taking events;
// virtual time stands still, as it does between any two lines.
class StandardInput {
public:
    // The seed and clock lines at the head and the first line after them,
    // read before the windows exist.
    QStringList head();
    // The next line, waited for; nothing once the input has ended.
    std::optional<QString> next();

private:
    std::optional<QString> take();
    bool readMore(bool waitForEvents);

    QByteArray buffer_;
    bool ended_ = false;
};

} // namespace script
