#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {

Language systemLanguage()
{
    // LANGUAGE is a list ("cs:en"); its first entry counts.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (value.isEmpty())
            continue;
        return value.startsWith(QLatin1String("cs")) ? Language::Czech : Language::English;
    }
    return Language::English;
}

std::optional<Language> languageNamed(const QString& word)
{
    if (word == QLatin1String("cs"))
        return Language::Czech;
    if (word == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

Translations::Translations(Language language) : language_(language)
{
    // Czech needs only its plural forms; English needs every text.
    const QStringList files = language == Language::Czech
        ? QStringList {QStringLiteral("kolvana_cs")}
        : QStringList {QStringLiteral("kolvana_en"), QStringLiteral("prototype_en")};
    for (const QString& file : files) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(file, QStringLiteral(":/i18n")))
            translators_.push_back(std::move(translator));
    }
    // Qt's own words (the help's "Usage:", its dialogs' buttons), from the
    // translations installed with Qt, where they are (a missing file leaves
    // them English).
    if (language == Language::Czech) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            translators_.push_back(std::move(qt));
    }
}

Translations::~Translations()
{
    // Once installed, they leave the application when it still exists.
    if (!QCoreApplication::instance())
        return;
    for (const auto& translator : translators_)
        QCoreApplication::removeTranslator(translator.get());
}

QString Translations::text(const char* context, const char* source, int count) const
{
    for (const auto& translator : translators_) {
        const QString found = translator->translate(context, source, nullptr, count);
        if (!found.isEmpty())
            return found;
    }
    QString text = QString::fromUtf8(source);
    return count >= 0 ? text.replace(QLatin1String("%n"), QString::number(count)) : text;
}

void Translations::install() const
{
    for (const auto& translator : translators_)
        QCoreApplication::installTranslator(translator.get());
    // Numbers as the player writes them: "5,0" in Czech, "5.0" in English.
    QLocale::setDefault(language_ == Language::Czech ? QLocale(QLocale::Czech, QLocale::Czechia)
                                                     : QLocale(QLocale::English, QLocale::UnitedKingdom));
}

} // namespace app
