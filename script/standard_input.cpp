/*
 * Bytes from file descriptor 0 collect in one buffer and leave it as whole lines. Both readers
 * loop alike: they take a line if the buffer holds one and read another chunk only if not. head()
 * simply blocks in read(), while next() runs an event loop until there is input.
 */
#include "script/standard_input.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <unistd.h>

#include "script/script_line.h"

namespace script {

std::optional<QString> StandardInput::take()
{
    const qsizetype end = buffer_.indexOf('\n');
    if (end < 0 && !(ended_ && !buffer_.isEmpty()))
        return std::nullopt;
    // With "wait 5\nkey" buffered, end is 6: six bytes make the line and seven are removed, the
    // newline among them.
    const qsizetype length = end < 0 ? buffer_.size() : end;
    QString line = QString::fromUtf8(buffer_.left(length));
    buffer_.remove(0, end < 0 ? length : length + 1);
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return line;
}

bool StandardInput::readMore(bool waitForEvents)
{
    if (ended_)
        return false;
    if (waitForEvents) {
        // The windows take their events until input is there to read.
        QEventLoop loop;
        QSocketNotifier ready(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&ready, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
        loop.exec();
    }
    char chunk[4096];
    ssize_t got = -1;
    do
        got = ::read(STDIN_FILENO, chunk, sizeof chunk);
    while (got < 0 && errno == EINTR);
    // A read error ends the input for good, just as its end does.
    if (got <= 0) {
        ended_ = true;
        return false;
    }
    buffer_.append(chunk, got);
    return true;
}

QStringList StandardInput::head()
{
    QStringList lines;
    for (;;) {
        std::optional<QString> line = take();
        if (!line) {
            // An unfinished last line stays in the buffer, where next() finds it.
            if (!readMore(false))
                return lines;
            continue;
        }
        lines << *line;
        if (skipped(*line))
            continue;
        const QString word = words(*line).value(0);
        if (word != QLatin1String("seed") && word != QLatin1String("clock"))
            return lines;
    }
}

std::optional<QString> StandardInput::next()
{
    for (;;) {
        if (std::optional<QString> line = take())
            return line;
        if (!readMore(true))
            return take();
    }
}

} // namespace script
