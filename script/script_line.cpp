/*
 * Takes single script lines apart: the words of a command, the free text after them, and
 * durations. No state is shared; rest() and quoted() are counterparts, one resolving the escapes
 * that the other writes.
 */
#include "script/script_line.h"

namespace script {

QStringList words(const QString& line) { return line.split(QLatin1Char(' ')); }

bool skipped(const QString& line)
{
    const QString t = line.trimmed();
    return t.isEmpty() || t.startsWith(QLatin1Char('#'));
}

// The rest of a line after n words, with its escapes resolved.
QString rest(const QString& line, int n)
{
    // Each pass moves pos just past the next space, and later spaces stay as they are: with n = 2,
    // "type Box a b" leaves "a b". A line with fewer words gives the empty text.
    int pos = 0;
    for (int i = 0; i < n && pos >= 0; ++i) {
        pos = line.indexOf(QLatin1Char(' '), pos);
        if (pos >= 0)
            ++pos;
    }
    if (pos < 0)
        return {};
    const QString raw = line.mid(pos);
    if (raw == QLatin1String("\"\""))
        return {};
    QString out;
    for (int i = 0; i < raw.size(); ++i) {
        if (raw[i] == QLatin1Char('\\') && i + 1 < raw.size()) {
            const QChar c = raw[i + 1];
            if (c == QLatin1Char('n')) {
                out += QLatin1Char('\n');
                ++i;
                continue;
            }
            if (c == QLatin1Char('r')) {
                out += QLatin1Char('\r');
                ++i;
                continue;
            }
            if (c == QLatin1Char('\\')) {
                out += QLatin1Char('\\');
                ++i;
                continue;
            }
        }
        // An unknown escape such as \t, or a backslash at the very end, is kept as written.
        out += raw[i];
    }
    return out;
}

// "400ms", "15s", "2m", "1h".
bool duration(const QString& text, core::Millis& out)
{
    static const struct {
        const char* unit;
        core::Millis factor;
    } units[] = {{"ms", 1}, {"s", 1000}, {"m", 60000}, {"h", 3600000}};
    for (const auto& u : units) {
        const QString unit = QString::fromLatin1(u.unit);
        if (!text.endsWith(unit))
            continue;
        const QString digits = text.left(text.size() - unit.size());
        bool ok = false;
        const qlonglong n = digits.toLongLong(&ok);
        // The digit test turns down what toLongLong() would take, such as the sign in "+5s".
        if (!ok || n < 0 || digits.isEmpty() || !digits.at(0).isDigit())
            continue;
        // Dividing the limit instead of multiplying n cannot overflow: for hours it is 3600000000
        // / 3600000 = 1000, so 1000h passes and 1001h does not.
        if (n > kLongestWait / u.factor)
            return false;
        out = n * u.factor;
        return true;
    }
    return false;
}

QString quoted(const QString& s)
{
    QString out = s;
    // Backslashes must be doubled first, or those added for \n and \r below would be doubled too.
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    out.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    out.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

} // namespace script
