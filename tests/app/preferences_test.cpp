// The player's preferences read back only as values the game takes: a
// value missing, not a number or out of its range reads as the default.
#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/preferences.h"

TEST(Preferences, ReadBackOnlyValuesTheGameTakes)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QCoreApplication::setApplicationName(QStringLiteral("Kolvana03"));
    const auto store = [](const char* key, const QVariant& value) {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kolvana"), QStringLiteral("Kolvana03"))
            .setValue(QLatin1String(key), value);
    };
    struct Case {
        const char* what;
        app::Preference preference;
        QVariant stored; // invalid: nothing stored
        int read;
    } cases[] = {
        {"nothing stored", app::kVolume, QVariant(), app::kVolume.fallback},
        {"a volume", app::kVolume, 35, 35},
        {"a volume too loud", app::kVolume, 250, app::kVolume.fallback},
        {"not a number", app::kVolume, QStringLiteral("loud"), app::kVolume.fallback},
        {"a switch off, as earlier versions wrote it", app::kSoundOn, false, 0},
        {"a switch on, as earlier versions wrote it", app::kAnnouncementsOn, true, 1},
        {"a factor", app::kFastFactor, 30, 30},
        {"a factor too slow", app::kFastFactor, 1, app::kFastFactor.fallback},
        {"a factor between the choices", app::kFastFactor, 7, app::kFastFactor.fallback},
        {"a size", app::kSize, 125, 125},
        {"the largest size", app::kSize, 200, 200},
        {"a size between the steps", app::kSize, 175, app::kSize.fallback},
        {"a size too large", app::kSize, 400, app::kSize.fallback},
        {"a size not a number", app::kSize, QStringLiteral("1.5"), app::kSize.fallback},
        {"captions not chosen yet", app::kCaptions, QVariant(), -1},
        {"captions turned off", app::kCaptions, 0, 0},
        {"captions out of range", app::kCaptions, 2, -1},
        {"a ride without hurry", app::kRelaxed, 1, 1},
        {"no choice of hurry", app::kRelaxed, QVariant(), 0},
    };
    app::Preferences preferences;
    for (const Case& c : cases) {
        store(c.preference.key, c.stored);
        if (!c.stored.isValid())
            QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kolvana"),
                      QStringLiteral("Kolvana03"))
                .remove(QLatin1String(c.preference.key));
        EXPECT_EQ(preferences.read(c.preference), c.read) << c.what;
    }
    preferences.write(app::kVolume, 55);
    EXPECT_EQ(preferences.read(app::kVolume), 55);
    preferences.write(app::kVolume, 101);
    EXPECT_EQ(preferences.read(app::kVolume), 55) << "a value out of range is not written";
}

// The ride settings go into the file as OK took them, one key each, and
// come back the same at the next start; a value out of its range is
// neither written nor read back, each key on its own.
TEST(Preferences, TheRideSettingsComeBackAsKeptAndOnlyValuesTheGameTakes)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QCoreApplication::setApplicationName(QStringLiteral("Kolvana03"));
    app::Preferences preferences;
    EXPECT_EQ(preferences.rideSettings(), passengers::SettingsChoice {}) << "nothing kept: the defaults";
    for (int stage = 0; stage < passengers::kStages; ++stage)
        EXPECT_EQ(std::string(app::ticketCount(stage).key), "rides/count/" + passengers::stageCode(stage));

    passengers::SettingsChoice kept;
    kept.passengerLimit = 6;
    for (int stage = 0; stage < passengers::kStages; ++stage)
        kept.counts[static_cast<std::size_t>(stage)] = stage * 66;
    kept.ticketless = 50;
    preferences.keepRideSettings(kept);
    EXPECT_EQ(app::Preferences().rideSettings(), kept);

    passengers::SettingsChoice refused = kept;
    refused.passengerLimit = 7;
    refused.counts[3] = 1000;
    refused.counts[4] = -1;
    refused.ticketless = 51;
    preferences.keepRideSettings(refused);
    EXPECT_EQ(preferences.rideSettings(), kept) << "what the game refuses is never written";

    // Written by hand, out of range or not a number: that key reads as its default.
    QSettings file(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kolvana"),
                   QStringLiteral("Kolvana03"));
    file.setValue(QStringLiteral("rides/passengerLimit"), 9);
    file.setValue(QStringLiteral("rides/withoutTicket"), QStringLiteral("thirty"));
    file.setValue(QStringLiteral("rides/count/Zp2"), 4000);
    file.sync();
    passengers::SettingsChoice read = kept;
    read.passengerLimit = passengers::kDefaultPassengerLimit;
    read.ticketless = passengers::kDefaultTicketless;
    read.counts[3] = passengers::initialCounts()[3];
    EXPECT_EQ(preferences.rideSettings(), read);
}

// The keys the player changed go into the file under keys/, only those,
// and come back as they were; what the game cannot play with (an action it
// does not know, no key, Esc, one key for two actions) is left out, and
// the key of a sign QSettings would read as a list comes back whole.
TEST(Preferences, TheKeysComeBackAsKeptAndOnlyKeysTheGameTakes)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QCoreApplication::setApplicationName(QStringLiteral("Kolvana03"));
    app::Preferences preferences;
    EXPECT_TRUE(preferences.keys().atDefaults()) << "nothing kept: the defaults";

    play::KeyMap kept;
    ASSERT_EQ(kept.assign(play::KeyAction::Duty, "D"), play::KeyRefusal::None);
    ASSERT_EQ(kept.assign(play::KeyAction::Pause, ","), play::KeyRefusal::None);
    ASSERT_EQ(kept.assign(play::KeyAction::EndRide, "Ctrl+Shift+E"), play::KeyRefusal::None);
    preferences.keepKeys(kept);
    EXPECT_EQ(app::Preferences().keys(), kept);
    QSettings file(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kolvana"),
                   QStringLiteral("Kolvana03"));
    file.beginGroup(QStringLiteral("keys"));
    EXPECT_EQ(file.childKeys(),
              (QStringList {QStringLiteral("duty"), QStringLiteral("end_ride"), QStringLiteral("pause")}));
    file.endGroup();

    // Written by hand: only what the game can play with is read.
    file.setValue(QStringLiteral("keys/fly"), QStringLiteral("F"));
    file.setValue(QStringLiteral("keys/mute"), QStringLiteral("Escape"));
    file.setValue(QStringLiteral("keys/journal"), QStringLiteral("D"));
    file.setValue(QStringLiteral("keys/guide"), 12);
    file.setValue(QStringLiteral("keys/settings"), QStringList {QStringLiteral("A"), QStringLiteral("B")});
    file.sync();
    const play::KeyMap read = preferences.keys();
    EXPECT_EQ(read.key(play::KeyAction::Duty), "Space") << "D is the journal's too: both keep their defaults";
    EXPECT_EQ(read.key(play::KeyAction::Journal), "F3");
    EXPECT_EQ(read.key(play::KeyAction::Mute), "M");
    EXPECT_EQ(read.key(play::KeyAction::Guide), "F1");
    EXPECT_EQ(read.key(play::KeyAction::Settings), "F2");
    EXPECT_EQ(read.key(play::KeyAction::Pause), ",");
    EXPECT_EQ(read.key(play::KeyAction::EndRide), "Ctrl+Shift+E");

    // Back to the defaults, nothing of the keys stays in the file.
    preferences.keepKeys(play::KeyMap());
    file.sync();
    file.beginGroup(QStringLiteral("keys"));
    EXPECT_TRUE(file.childKeys().isEmpty());
}
