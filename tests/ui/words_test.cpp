// What the player reads in words: the guide's headings, each a link to its
// part, and dates written as the player's language writes them.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "app/language.h"
#include "core/date_words.h"
#include "windows/forms/say.h"
#include "windows/forms/say_player_text.h"
#include "windows/new_ride/new_ride_screen.h"
#include "windows/new_ride/game_guide.h"
#include "windows/keys/key_names.h"
#include "play/key_map.h"
#include "windows/timetable/names_kept_whole.h"

TEST(Guide, EveryHeadingIsListedAtTheTopAndLeadsToItsPart)
{
    for (const app::Language language : {app::Language::Czech, app::Language::English}) {
        const app::Translations words(language);
        words.install();
        const QString guide = keys::guideProse(forms::say("shell::Guide", shell::kGameGuide), play::KeyMap());
        const QString html = routes::guideHtml(guide);
        QStringList headings;
        for (const QString& line : guide.split(QLatin1Char('\n'))) {
            if (!line.isEmpty() && line == line.toUpper() && line.contains(QRegularExpression(QStringLiteral("\\w"))))
                headings << line;
        }
        EXPECT_GE(headings.size(), 10);
        for (int n = 1; n <= headings.size(); ++n) {
            const QString link = QStringLiteral("<a href=\"#part%1\">%2</a>").arg(n).arg(headings[n - 1]);
            EXPECT_TRUE(html.contains(link)) << link.toStdString();
            EXPECT_TRUE(html.contains(QStringLiteral("name=\"part%1\"").arg(n))) << n;
        }
        // The first ride's steps come first; sound, its frame and the key M
        // are there, and the tickets' railway.
        const QStringList first = language == app::Language::Czech
            ? QStringList {QStringLiteral("PRVNÍ JÍZDA"), QStringLiteral("ZVUK"), QStringLiteral("„Zvuk“"),
                           QStringLiteral("Klávesa M"), QStringLiteral("KSŽ")}
            : QStringList {QStringLiteral("YOUR FIRST RIDE"), QStringLiteral("SOUND"), QStringLiteral("“Sound” frame"),
                           QStringLiteral("The M key"), QStringLiteral("KSŽ")};
        for (const QString& part : first)
            EXPECT_TRUE(guide.contains(part)) << part.toStdString();
        EXPECT_EQ(headings.value(0), first[0]) << "the first ride first";
    }
}

// The guide's prose names the keys the player set, in either language:
// here every action it names has a key of its own.
TEST(Guide, NamesTheKeysAsTheyAreSet)
{
    play::KeyMap keys;
    using play::KeyAction;
    const std::pair<KeyAction, const char*> given[] = {
        {KeyAction::Duty, "D"},      {KeyAction::JudgeValid, "1"}, {KeyAction::JudgeInvalid, "2"},
        {KeyAction::WalkFront, "A"}, {KeyAction::WalkRear, "S"},   {KeyAction::NextWaiting, "Q"},
        {KeyAction::Sell, "F9"},     {KeyAction::Pause, "F8"},     {KeyAction::Mute, "K"},
        {KeyAction::FastTime, "F"},
    };
    for (const auto& [action, key] : given)
        ASSERT_EQ(keys.assign(action, key), play::KeyRefusal::None) << key;
    struct Case {
        app::Language language;
        QStringList says;
    } cases[] = {
        {app::Language::Czech,
         {QStringLiteral("(nebo klávesu D)"), QStringLiteral("(nebo klávesou D)"),
          QStringLiteral("platná (1), neplatná (2)"), QStringLiteral("„Platná“ (1) nebo „Neplatná“ (2)"),
          QStringLiteral("klávesami A a S"), QStringLiteral("Klávesa Q vás"), QStringLiteral("„Prodat“ (F9)"),
          QStringLiteral("klávesa F8 zastaví"), QStringLiteral("opět klávesou F8"), QStringLiteral("Klávesa K zvuk"),
          QStringLiteral("klávesou F zrychlit")}},
        {app::Language::English,
         {QStringLiteral("(or the D key)"), QStringLiteral("(or with the D key)"),
          QStringLiteral("valid (1), invalid (2)"), QStringLiteral("“Valid” (1) or “Invalid” (2)"),
          QStringLiteral("the A and S keys"), QStringLiteral("The Q key takes"), QStringLiteral("“Sell” (F9)"),
          QStringLiteral("the F8 key stops"), QStringLiteral("the F8 key again"), QStringLiteral("The K key mutes"),
          QStringLiteral("the F key makes")}},
    };
    for (const Case& c : cases) {
        const app::Translations words(c.language);
        words.install();
        // Read with its no-break spaces (after a one-letter word) as spaces.
        const QString guide = keys::guideProse(forms::say("shell::Guide", shell::kGameGuide), keys)
                                  .replace(QChar(0x00A0), QLatin1Char(' '));
        for (const QString& part : c.says)
            EXPECT_TRUE(guide.contains(part)) << part.toStdString();
        EXPECT_FALSE(guide.contains(QRegularExpression(QStringLiteral("%[0-9]")))) << "every place filled";
    }
}

TEST(Dates, AsThePlayersLanguageWritesThem)
{
    const core::Day day = core::dayOf({2026, 12, 14});
    // Minutes since the day count's start: 6 * 60 + 5 = 365 minutes into the day, expected as
    // 6:05.
    const core::Minute moment = day * core::kMinutesPerDay + 6 * 60 + 5;
    struct Case {
        app::Language language;
        const char* date;
        const char* moment;
    } cases[] = {
        {app::Language::Czech, "14. 12. 2026", "14. 12. 2026 6:05"},
        {app::Language::English, "14 December 2026", "14 December 2026 6:05"},
    };
    for (const Case& c : cases) {
        const app::Translations words(c.language);
        words.install();
        EXPECT_EQ(forms::say(core::dateWords(day)).toStdString(), c.date);
        EXPECT_EQ(forms::say(core::momentWords(moment)).toStdString(), c.moment);
        // December alone is compared word for word; the other months need only give some text in
        // each language.
        for (int month = 1; month <= 12; ++month)
            EXPECT_FALSE(forms::say(core::dateWords(core::dayOf({2026, month, 1}))).isEmpty());
    }
    // The rules' own copy, for logs and tests: Czech.
    EXPECT_EQ(core::dateWords(day).filled(), "14. 12. 2026");
}

// What stays together on a line: the timetable's names, a one-letter
// preposition with the word after it, a number with its unit. "·" stands
// for a no-break space, "⁀" for the word joiner that keeps a name's hyphen
// from ending a line.
TEST(NoBreak, NamesPrepositionsAndUnitsStayOnOneLine)
{
    forms::keepNamesWhole({QStringLiteral("Děčín - Přípeř"), QStringLiteral("Malá Bělá"), QStringLiteral("Doksy"),
                           QStringLiteral("Bakov nad Jizerou"), QStringLiteral("Děčín hl.n.")});
    struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Děčín hl.n. → Děčín - Přípeř, příjezd 8:52", "Děčín·hl.n. → Děčín·-⁀·Přípeř, příjezd 8:52"},
        {"Z Bakov nad Jizerou do Malá Bělá", "Z·Bakov·nad·Jizerou do Malá·Bělá"},
        {"Zadejte výchozí stanici z jízdního řádu.", "Zadejte výchozí stanici z·jízdního řádu."},
        {"k vlaku, s jízdenkou, v Doksy, o 1 bod, u dveří, a pak, i tak",
         "k·vlaku, s·jízdenkou, v·Doksy, o·1 bod, u·dveří, a·pak, i·tak"},
        {"K vlaku S jízdenkou V Doksy Z vozu O bod U dveří A pak I tak",
         "K·vlaku S·jízdenkou V·Doksy Z·vozu O·bod U·dveří A·pak I·tak"},
        {"(v Doksy) „a pak“", "(v·Doksy) „a·pak“"},
        {"a v Praze", "a·v·Praze"},
        {"58 Kč, 20 CZK, 2 %, 15 min, 14 s, 12 km, 1 h", "58·Kč, 20·CZK, 2·%, 15·min, 14·s, 12·km, 1·h"},
        {"%1 Kč, za %n min", "%1·Kč, za %n·min"},
        // Letters inside words, and words that only begin like a unit.
        {"the coach's seat, pass 5 seats, 3 minutes, Bus a", "the coach's seat, pass 5 seats, 3 minutes, Bus a"},
        {"bez mezer", "bez mezer"},
    };
    for (const Case& c : cases) {
        QString shown = forms::noBreak(QString::fromUtf8(c.text));
        shown.replace(QChar(0x00A0), QChar(0x00B7)).replace(QChar(0x2060), QChar(0x2040));
        EXPECT_EQ(shown.toStdString(), c.shown) << c.text;
    }
    // The names alone, for what the player typed: nothing else changes.
    EXPECT_EQ(forms::namesWhole(QStringLiteral("z Doksy a Malá Bělá")).toStdString(), "z Doksy a Malá\u00A0Bělá");
    // And the windows' path: a text with a station put in.
    const app::Translations words(app::Language::Czech);
    words.install();
    const core::PlayerText stretch {"play::Card", "%1 → %2, příjezd %3", {"Doksy", "Malá Bělá", "9:10"}};
    EXPECT_EQ(forms::say(stretch).toStdString(), "Doksy → Malá\u00A0Bělá, příjezd 9:10");
    routes::keepStationNamesWhole(); // the game's own names again, for the tests after this one
}
