#include "sound/audio/speech.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "sound/audio/sound_logging.h"
#include "sound/audio/speakers.h"
#include "sound/audio/wave_file.h"

namespace sound {

namespace {

// The voice and its pace: Czech, a little slower than espeak-ng's default,
// as a station announcement is spoken. Part of each file's name, so a
// changed voice says every phrase anew.
const QStringList kVoice = {QStringLiteral("-v"), QStringLiteral("cs"), QStringLiteral("-s"), QStringLiteral("150")};

// A phrase ready later than this after it was asked for is not said: the
// train has moved on.
constexpr qint64 kLateMs = 8000;

} // namespace

Speech::Speech(const QString& cacheFolder, Play play, QObject* parent, const QString& program, int parallel)
    : QObject(parent),
      program_(program.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("espeak-ng")) : program),
      cache_(cacheFolder),
      play_(std::move(play)),
      parallel_(parallel)
{
    if (available() && !cache_.mkpath(QStringLiteral(".")))
        program_.clear();
}

Speech::~Speech()
{
    for (QProcess* p : running_.keys()) {
        p->disconnect(this);
        p->kill();
        p->waitForFinished(1000);
    }
}

QString Speech::problem() const { return available() ? QString() : speechMissingText(); }

QString Speech::fileFor(const QString& text) const
{
    const QByteArray key = (kVoice.join(QLatin1Char(' ')) + QLatin1Char('|') + text).toUtf8();
    const QString name = QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex());
    return cache_.filePath(name + QStringLiteral(".wav"));
}

void Speech::prepare(const QStringList& texts)
{
    if (!available())
        return;
    for (const QString& text : texts) {
        if (!QFile::exists(fileFor(text)) && !queue_.contains(text) && !running_.values().contains(text))
            queue_.append(text);
    }
    next();
}

void Speech::say(const QString& text)
{
    if (!available())
        return;
    if (const auto samples = load(text)) {
        play_(samples);
        return;
    }
    // Not said yet: first in the queue, and played once it is ready.
    waiting_ = text;
    waitingSince_.start();
    if (!running_.values().contains(text)) {
        queue_.removeAll(text);
        queue_.prepend(text);
    }
    next();
}

std::shared_ptr<const Samples> Speech::load(const QString& text)
{
    if (const auto it = loaded_.constFind(text); it != loaded_.constEnd())
        return *it;
    QFile file(fileFor(text));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    // Never more read than a phrase can be: whatever else lies in the cache
    // (damaged, cut short, put there by something else) is thrown away and
    // the phrase said anew the next time it is wanted.
    auto samples = file.size() <= kSpeechMaxFileBytes ? readWave(file.read(kSpeechMaxFileBytes + 1)) : std::nullopt;
    if (!samples || samples->data.empty()) {
        qCDebug(lcSpeech) << "not as espeak-ng writes it, deleted:" << file.fileName();
        file.remove();
        return nullptr;
    }
    auto shared = std::make_shared<const Samples>(std::move(*samples));
    loaded_.insert(text, shared);
    return shared;
}

void Speech::next()
{
    while (running_.size() < parallel_ && !queue_.isEmpty()) {
        const QString text = queue_.takeFirst();
        auto* process = new QProcess(this);
        running_.insert(process, text);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->setStandardOutputFile(QProcess::nullDevice());
        connect(process, &QProcess::finished, this, [this, process](int code, QProcess::ExitStatus status) {
            finished(process, status == QProcess::NormalExit && code == 0);
        });
        connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError e) {
            if (e == QProcess::FailedToStart)
                finished(process, false);
        });
        // Said into a file of its own first, so a half-written file is
        // never taken for the phrase.
        process->start(program_,
                       QStringList(kVoice) << QStringLiteral("-w") << fileFor(text) + QStringLiteral(".part") << text);
    }
}

void Speech::finished(QProcess* process, bool ok)
{
    if (!running_.contains(process))
        return;
    const QString text = running_.take(process);
    process->deleteLater();
    const QString file = fileFor(text);
    if (ok) {
        QFile::remove(file);
        ok = QFile::rename(file + QStringLiteral(".part"), file);
    }
    if (!ok) {
        qCDebug(lcSpeech) << "espeak-ng could not say" << text;
        QFile::remove(file + QStringLiteral(".part"));
    }
    if (ok && text == waiting_) {
        waiting_.clear();
        if (waitingSince_.elapsed() <= kLateMs) {
            if (const auto samples = load(text))
                play_(samples);
        }
    }
    next();
}

} // namespace sound
