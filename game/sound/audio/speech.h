#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "sound/effects.h"

class QProcess;

namespace sound {

// The announcer's voice: espeak-ng with its Czech voice, run as a program
// of its own in the background (never linked). Each phrase is said once
// into a WAV file in the cache folder and kept there for later rides and
// runs.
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

    // The file a phrase is kept in.
    QString fileFor(const QString& text) const;
    // Whether phrases are still being said.
    bool busy() const { return !running_.isEmpty() || !queue_.isEmpty(); }

private:
    void next();
    void finished(QProcess* process, bool ok);
    std::shared_ptr<const Samples> load(const QString& text);

    QString program_;
    QDir cache_;
    Play play_;
    int parallel_;
    QStringList queue_;
    // The phrases being said now, by their processes.
    QHash<QProcess*, QString> running_;
    QHash<QString, std::shared_ptr<const Samples>> loaded_;
    // A phrase asked for while it was still being said, and since when.
    QString waiting_;
    QElapsedTimer waitingSince_;
};

} // namespace sound
