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

TEST(Guide, EveryHeadingIsListedAtTheTopAndLeadsToItsPart)
{
    for (const app::Language language : {app::Language::Czech, app::Language::English}) {
        const app::Translations words(language);
        words.install();
        const QString guide = forms::say("shell::Guide", shell::kGameGuide);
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

TEST(Dates, AsThePlayersLanguageWritesThem)
{
    const core::Day day = core::dayOf({2026, 12, 14});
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
        for (int month = 1; month <= 12; ++month)
            EXPECT_FALSE(forms::say(core::dateWords(core::dayOf({2026, month, 1}))).isEmpty());
    }
    // The rules' own copy, for logs and tests: Czech.
    EXPECT_EQ(core::dateWords(day).filled(), "14. 12. 2026");
}
