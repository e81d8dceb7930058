/*
 * Keeps the player's choices in a settings file opened afresh for each call, so the class itself
 * holds no state. Numbers pass one check in both directions: a bad stored value reads as the
 * default, and a bad new one is not written, leaving the old one. Keys are kept as words, in a
 * group of their own.
 */
#include "app/preferences.h"

#include <QCoreApplication>
#include <QSettings>
#include <array>

namespace app {

namespace {
// The application name is part of the file's path, so it must be set before the first call.
QSettings file()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kolvana"),
                     QCoreApplication::applicationName());
}
// Keys live as long as the program: a Preference holds only a pointer.
constexpr std::array<const char*, passengers::kStages> kCountKeys = {
    "rides/count/St1",  "rides/count/St2",  "rides/count/Zp1", "rides/count/Zp2",
    "rides/count/Cas1", "rides/count/Cas2", "rides/count/Ps1", "rides/count/Ps2",
    "rides/count/Rez1", "rides/count/Rez2", "rides/count/JP1", "rides/count/JP2",
    "rides/count/JI1",  "rides/count/JI2",  "rides/count/SP1", "rides/count/SP2",
};

// Without a rule the range alone decides; with one, a value inside the range can still be refused.
bool takes(const Preference& p, int value)
{
    return value >= p.least && value <= p.most && (!p.takes || p.takes(value));
}

int readFrom(const QSettings& file, const Preference& p)
{
    // Switches written by earlier versions read "true" or "false".
    const QString text = file.value(QLatin1String(p.key)).toString();
    // A missing or unreadable value leaves number false and gives the fallback. For the volume,
    // "70" reads as 70, while "101" is a number but outside 0 .. 100.
    bool number = text == QLatin1String("true") || text == QLatin1String("false");
    const int value = number ? text == QLatin1String("true") : text.toInt(&number);
    return number && takes(p, value) ? value : p.fallback;
}

void writeTo(QSettings& file, const Preference& p, int value)
{
    if (takes(p, value))
        file.setValue(QLatin1String(p.key), value);
}

} // namespace

Preference ticketCount(int stage)
{
    // A negative stage becomes a huge index, so at() throws for it as for one past the end.
    const auto i = static_cast<std::size_t>(stage);
    return {kCountKeys.at(i), passengers::initialCounts().at(i), 0, passengers::kMostCount};
}

int Preferences::read(const Preference& p) const { return readFrom(file(), p); }

void Preferences::write(const Preference& p, int value)
{
    QSettings f = file();
    writeTo(f, p, value);
}

passengers::SettingsChoice Preferences::rideSettings() const
{
    const QSettings f = file();
    passengers::SettingsChoice choice;
    choice.passengerLimit = readFrom(f, kPassengerLimit);
    for (int stage = 0; stage < passengers::kStages; ++stage)
        choice.counts[static_cast<std::size_t>(stage)] = readFrom(f, ticketCount(stage));
    choice.ticketless = readFrom(f, kTicketless);
    return choice;
}

// In one go: the file is written once, with all of them or none.
void Preferences::keepRideSettings(const passengers::SettingsChoice& choice)
{
    QSettings f = file();
    writeTo(f, kPassengerLimit, choice.passengerLimit);
    for (int stage = 0; stage < passengers::kStages; ++stage)
        writeTo(f, ticketCount(stage), choice.counts[static_cast<std::size_t>(stage)]);
    writeTo(f, kTicketless, choice.ticketless);
}

play::KeyMap Preferences::keys() const
{
    QSettings f = file();
    f.beginGroup(QStringLiteral("keys"));
    std::map<std::string, std::string> stored;
    for (const QString& word : f.childKeys())
        stored[word.toStdString()] = f.value(word).toString().toStdString();
    play::KeyMap keys;
    keys.readStored(stored);
    return keys;
}

// In one go: the whole group is written afresh.
void Preferences::keepKeys(const play::KeyMap& keys)
{
    QSettings f = file();
    // Removed before the group is opened, as inside it the name would mean keys/keys; otherwise an
    // entry no longer in stored() would stay in the file.
    f.remove(QStringLiteral("keys"));
    f.beginGroup(QStringLiteral("keys"));
    for (const auto& [word, key] : keys.stored())
        f.setValue(QString::fromStdString(word), QString::fromStdString(key));
}

} // namespace app
