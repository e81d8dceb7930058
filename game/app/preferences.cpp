/*
 * Reads and writes integer preferences through a QSettings object opened afresh for each access,
 * checking the range in both directions.
 */
#include "app/preferences.h"

#include <QCoreApplication>
#include <QSettings>

namespace app {

namespace {
QSettings file()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kolvana"),
                     QCoreApplication::applicationName());
}
} // namespace

int Preferences::read(const Preference& p) const
{
    // Switches written by earlier versions read "true" or "false".
    const QString text = file().value(QLatin1String(p.key)).toString();
    // The two words count as numbers, 1 and 0. For other text toInt() sets the flag, so a missing
    // value, read as empty text, ends at the fallback.
    bool number = text == QLatin1String("true") || text == QLatin1String("false");
    const int value = number ? text == QLatin1String("true") : text.toInt(&number);
    return number && value >= p.least && value <= p.most ? value : p.fallback;
}

void Preferences::write(const Preference& p, int value)
{
    // A value out of range is dropped and the stored one stays.
    if (value >= p.least && value <= p.most)
        file().setValue(QLatin1String(p.key), value);
}

} // namespace app
