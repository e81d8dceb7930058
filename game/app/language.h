#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QTranslator;

namespace app {

// The languages the game speaks: Czech, its own, and English for everyone
// else.
enum class Language {
    Czech,
    English
};

// What the system asks for: the first of LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG that is set; Czech for "cs", English for anything else.
Language systemLanguage();

// "cs" or "en" as --lang takes them; nothing for any other word.
std::optional<Language> languageNamed(const QString& word);

// The translations of one language, built into the program: the game's
// texts, the prototype's, and Czech's plural forms of its own texts. They
// answer before any application object exists (the command line's help)
// and are installed in it once it does.
class Translations {
public:
    explicit Translations(Language language);
    ~Translations();
    Language language() const { return language_; }
    // The text in this language (the source text where none is known).
    QString text(const char* context, const char* source, int count = -1) const;
    // Makes QCoreApplication::translate speak this language.
    void install() const;

private:
    Language language_;
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

} // namespace app
