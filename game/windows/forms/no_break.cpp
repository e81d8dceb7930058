#include "windows/forms/no_break.h"

#include <QMutex>
#include <QRegularExpression>
#include <algorithm>

namespace forms {

namespace {

constexpr QChar kNoBreak(0x00A0);
// After a no-break space Qt would still break after a hyphen (" - "
// in "Děčín - Přípeř"); a word joiner forbids it and shows nothing.
constexpr QChar kWordJoiner(0x2060);

struct KeptNames {
    QMutex lock;
    QStringList names;
    QRegularExpression any; // every name, the longest first
};

KeptNames& kept()
{
    static KeptNames k;
    return k;
}

// A name as it must be shown: no-break spaces inside, a hyphen that is
// never the end of a line.
QString whole(QString name)
{
    name.replace(QStringLiteral(" - "), QString(kNoBreak) + QLatin1Char('-') + kWordJoiner + kNoBreak);
    name.replace(QLatin1Char(' '), kNoBreak);
    return name;
}

} // namespace

void keepNamesWhole(const QStringList& names)
{
    QStringList several;
    for (const QString& n : names)
        if (n.contains(QLatin1Char(' ')) && !several.contains(n))
            several << n;
    std::sort(several.begin(), several.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QStringList patterns;
    for (const QString& n : several)
        patterns << QRegularExpression::escape(n);
    KeptNames& k = kept();
    const QMutexLocker locker(&k.lock);
    k.names = several;
    k.any = several.isEmpty()
        ? QRegularExpression()
        : QRegularExpression(patterns.join(QLatin1Char('|')), QRegularExpression::UseUnicodePropertiesOption);
}

QString namesWhole(const QString& text)
{
    KeptNames& k = kept();
    const QMutexLocker locker(&k.lock);
    if (k.names.isEmpty() || !text.contains(QLatin1Char(' ')))
        return text;
    QString out;
    qsizetype from = 0;
    for (auto m = k.any.globalMatch(text); m.hasNext();) {
        const QRegularExpressionMatch found = m.next();
        out += QStringView(text).mid(from, found.capturedStart() - from);
        out += whole(found.captured());
        from = found.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out;
}

QString noBreak(const QString& text)
{
    if (!text.contains(QLatin1Char(' ')))
        return text;
    QString out = namesWhole(text);
    // A one-letter preposition or conjunction starts a word of its own:
    // nothing of a word stands before it ("z", "(v", "„a"; not "'s").
    static const QRegularExpression preposition(QStringLiteral("(?<![\\w'’.\\-])([kKsSvVzZoOuUaAiI]) (?=\\S)"),
                                                QRegularExpression::UseUnicodePropertiesOption);
    out.replace(preposition, QStringLiteral("\\1") + kNoBreak);
    // A unit after its number, or after the placeholder of one ("%1 Kč").
    static const QRegularExpression unit(QStringLiteral("(\\d|%n) (Kč|CZK|%|min|s|h|km)(?![\\w])"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    out.replace(unit, QStringLiteral("\\1") + kNoBreak + QStringLiteral("\\2"));
    return out;
}

QString plainSpaces(QString text)
{
    text.replace(kNoBreak, QLatin1Char(' '));
    text.remove(kWordJoiner);
    return text;
}

} // namespace forms
