#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <functional>
#include <memory>

#include "sound/effects.h"

class QProcess;

namespace sound {

// The announcer's voice: espeak-ng with its Czech voice, run as a program
// of its own in the background (never linked). Each phrase is said once
// into a WAV file in the cache folder and kept there for later rides and
// runs. The cache is read on a thread of its own, and only its regular
// files: whatever else lies there under a phrase's name (a pipe, a folder,
// a device, a link) is removed, or passed over for a fresh name, so no file
// can hold the game up.
class Speech : public QObject {
public:
    using Play = std::function<void(std::shared_ptr<const Samples>)>;
    // program: the speech program's path (empty: look for espeak-ng);
    // play: what hands the samples to the speakers.
    // parallel: how many phrases are said at once (the game: one, in the
    // background).
    Speech(const QString& cacheFolder, Play play, QObject* parent = nullptr, const QString& program = {},
           int parallel = 1);
    ~Speech() override;

    bool available() const { return !program_.isEmpty(); }
    // Why announcements stay silent, for the settings; empty when they work.
    QString problem() const;

    // Has these phrases said in the background, each unless kept already.
    void prepare(const QStringList& texts);
    // Speaks the phrase now, or as soon as it is ready if it is being said
    // (unless that is too late to mean anything).
    void say(const QString& text);

    // A phrase asked for while it is still being said is not played when
    // it is ready (it is still kept for later).
    void forgetWaiting() { waiting_.clear(); }

    // The file a phrase is kept in (once looked at: the name it was given
    // where another thing lies under its first one).
    QString fileFor(const QString& text) const;
    // Whether phrases are still being said.
    bool busy() const { return !running_.isEmpty() || !queue_.isEmpty() || !looking_.isEmpty(); }

private:
    // What the cache holds for a phrase, as the reading thread found it.
    struct Found {
        QString file; // where the phrase is kept, or is to be said into
        std::shared_ptr<const Samples> samples; // none: to be said (anew)
        bool kept = false; // a file that looks like the phrase (not read)
    };
    static Found look(const QString& firstFile, bool read);
    void lookUp(const QString& text, bool read);
    void found(const QString& text, const Found& f);
    void enqueue(const QString& text);
    void next();
    void finished(QProcess* process, bool ok);
    QString firstFileFor(const QString& text) const;

    QString program_;
    QDir cache_;
    Play play_;
    int parallel_;
    QStringList queue_;
    // The phrases being said now, by their processes.
    QHash<QProcess*, QString> running_;
    QHash<QString, std::shared_ptr<const Samples>> loaded_;
    // The file of each phrase looked at, and the phrases being looked at
    // (by whether they are to be read).
    QHash<QString, QString> files_;
    QHash<QString, bool> looking_;
    // A phrase asked for while it was still being said, and since when.
    QString waiting_;
    QElapsedTimer waitingSince_;
    // Last, so it is the first to go: its work ends before the rest does.
    QThreadPool reader_;
};

} // namespace sound
