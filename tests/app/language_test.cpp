// Which language the game speaks when nobody says --lang: the first of
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set decides.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <array>
#include <cctype>
#include <cstdlib>
#include <ostream>
#include <string>

#include "app/language.h"

namespace {

using app::Language;

// The order matters: the values of a Case are matched to these names by index.
constexpr std::array<const char*, 4> kVariables = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// An empty string is not the same as nullptr: the variable is then set, but to nothing.
struct Case {
    std::array<const char*, 4> values; // nullptr: not set
    Language expected;
};

// The variables set and their values, as a test name that stays the same
// from build to build: "LANGUAGE_cs_en_LANG_en_GB_UTF_8", "NoneSet".
std::string nameOf(const Case& c)
{
    std::string name;
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
        if (!c.values[i])
            continue;
        // The underscore in front is added only from the second variable on, so no name begins
        // with one.
        name += (name.empty() ? "" : "_") + std::string(kVariables[i]) + "_";
        const std::string value = c.values[i];
        // Without this word a variable set to nothing would leave no trace of its value: {"",
        // nullptr, nullptr, "cs_CZ.UTF-8"} is named "LANGUAGE_empty_LANG_cs_CZ_UTF_8".
        if (value.empty())
            name += "empty";
        // GoogleTest takes only letters, digits and underscores in a parameter's name, and no name
        // twice, so two cases must differ in more than their punctuation. The cast is needed
        // because isalnum() is undefined for negative values.
        for (const char ch : value)
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name.empty() ? "NoneSet" : name;
}

// GoogleTest finds this by argument-dependent lookup. Its fallback prints the raw bytes, here
// pointers, which can change from run to run.
void PrintTo(const Case& c, std::ostream* os) { *os << nameOf(c); }

class SystemLanguage : public ::testing::TestWithParam<Case> { };

TEST_P(SystemLanguage, FollowsTheFirstVariableSet)
{
    const Case& c = GetParam();
    // All four variables are set or cleared for each case, so neither the caller's environment nor
    // the case before can decide the result.
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
        if (c.values[i])
            qputenv(kVariables[i], c.values[i]);
        else
            qunsetenv(kVariables[i]);
    }
    EXPECT_EQ(app::systemLanguage(), c.expected);
}

// An empty LANGUAGE is passed over and LANG decides, but "C.UTF-8" in LC_ALL does decide: it gives
// English although LANG is Czech. A language the game lacks, such as German, gives English too.
INSTANTIATE_TEST_SUITE_P(Environments, SystemLanguage,
                         ::testing::Values(Case {{nullptr, nullptr, nullptr, "cs_CZ.UTF-8"}, Language::Czech},
                                           Case {{nullptr, nullptr, nullptr, "en_GB.UTF-8"}, Language::English},
                                           Case {{nullptr, nullptr, nullptr, "de_DE.UTF-8"}, Language::English},
                                           Case {{nullptr, nullptr, nullptr, nullptr}, Language::English},
                                           Case {{"cs:en", nullptr, nullptr, "en_GB.UTF-8"}, Language::Czech},
                                           Case {{"en", nullptr, nullptr, "cs_CZ.UTF-8"}, Language::English},
                                           Case {{"", nullptr, nullptr, "cs_CZ.UTF-8"}, Language::Czech},
                                           Case {{nullptr, "cs_CZ.UTF-8", nullptr, "en_US.UTF-8"}, Language::Czech},
                                           Case {{nullptr, "C.UTF-8", nullptr, "cs_CZ.UTF-8"}, Language::English},
                                           Case {{nullptr, nullptr, "cs_CZ.UTF-8", "en_GB.UTF-8"}, Language::Czech}),
                         [](const ::testing::TestParamInfo<Case>& info) { return nameOf(info.param); });

TEST(LanguageNamed, TakesOnlyCsAndEn)
{
    // Only the exact lower-case codes count; even "en_GB", which works as a variable's value
    // above, is no name here.
    EXPECT_EQ(app::languageNamed(QStringLiteral("cs")), Language::Czech);
    EXPECT_EQ(app::languageNamed(QStringLiteral("en")), Language::English);
    for (const char* word : {"", "CS", "cz", "en_GB", "de"})
        EXPECT_FALSE(app::languageNamed(QString::fromLatin1(word)).has_value()) << word;
}

// A text of the game in each language, and the source where none is known.
TEST(Translations, SpeakTheirLanguage)
{
    // The Czech source text serves as the key, so Czech returns it unchanged, and so does English
    // for a context it does not know.
    const app::Translations english(Language::English);
    const app::Translations czech(Language::Czech);
    EXPECT_EQ(english.text("walk::TicketView", "Vrátit (Esc)"), QStringLiteral("Hand back (Esc)"));
    EXPECT_EQ(czech.text("walk::TicketView", "Vrátit (Esc)"), QStringLiteral("Vrátit (Esc)"));
    EXPECT_EQ(english.text("nowhere", "Žádný překlad"), QStringLiteral("Žádný překlad"));
}

} // namespace
