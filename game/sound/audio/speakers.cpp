#include "sound/audio/speakers.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStandardPaths>

#include "core/player_text.h"

TEXT_CONTEXT("sound::SoundBox");

namespace sound {

namespace {
using OpenSpeakers = SoundOutput* (*)(const SoundSwitches*, const QString*, QString*);
using SpeakersBuild = const char* (*)();

// Beside the program in a build, else where the installation put it.
QStringList moduleFolders() { return {QCoreApplication::applicationDirPath(), QStringLiteral(KOLVANA_MODULE_DIR)}; }

// What the sound box says of the speakers, in the player's language.
QString translated(const char* text) { return QCoreApplication::translate(kTextContextOfThisFile, text); }
} // namespace

Speakers openSpeakers(const SoundSwitches& switches, const QString& speechCache)
{
    return openSpeakers(switches, speechCache, moduleFolders());
}

Speakers openSpeakers(const SoundSwitches& switches, const QString& speechCache, const QStringList& folders)
{
    Speakers speakers;
    for (const QString& folder : folders) {
        QLibrary module(QDir(folder).filePath(QStringLiteral("kolvana_speakers")));
        if (!module.load()) {
            speakers.problem = module.errorString();
            continue;
        }
        // The module speaks C++ to the program: only one built with it.
        const auto build = reinterpret_cast<SpeakersBuild>(module.resolve("kolvanaSpeakersBuild"));
        const QString its = build ? QString::fromLatin1(build()) : QStringLiteral("?");
        if (its != QLatin1String(KOLVANA_SPEAKERS_BUILD)) {
            speakers.problem = QStringLiteral("the sound module %1 belongs to another build of the game (%2, not %3)")
                                   .arg(module.fileName(), its, QStringLiteral(KOLVANA_SPEAKERS_BUILD));
            module.unload();
            continue;
        }
        const auto open = reinterpret_cast<OpenSpeakers>(module.resolve("kolvanaOpenSpeakers"));
        if (!open) {
            speakers.problem = module.errorString();
            continue;
        }
        // The module stays loaded for the program's life: QLibrary unloads
        // nothing on destruction.
        speakers.output.reset(open(&switches, &speechCache, &speakers.speechProblem));
        speakers.problem.clear();
        return speakers;
    }
    return speakers;
}

QString speechMissingText() { return translated(PLAYER_TEXT_NOOP("Hlášení mlčí: chybí program espeak-ng.")); }

QString noSoundDeviceText() { return translated(PLAYER_TEXT_NOOP("Bez zvuku: chybí zvukové zařízení.")); }

QString noSoundModuleText() { return translated(PLAYER_TEXT_NOOP("Bez zvuku: chybí zvukový modul hry.")); }

QString speechProblemHere()
{
    return QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty() ? speechMissingText() : QString();
}

} // namespace sound
