#include "sound/audio/speech.h"

#include <QCryptographicHash>
#include <QFile>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// How many names a phrase may try where something that cannot be removed
// lies under the first ones.
constexpr int kNames = 4;

// Takes away whatever lies under a name that is not a regular file (or is
// one that cannot be read): a link, wherever it points, is removed itself;
// a folder only when empty. False where it stays.
bool clear(const QByteArray& path)
{
    struct stat st { };
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT;
    if (S_ISDIR(st.st_mode))
        return ::rmdir(path.constData()) == 0;
    return ::unlink(path.constData()) == 0;
}

enum class Entry {
    Missing,
    Regular,
    InTheWay, // something else, which clear() could not take away
};

// What lies under a name, never opening it; anything but a regular file is
// cleared away first.
Entry entryAt(const QByteArray& path)
{
    struct stat st { };
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT ? Entry::Missing : Entry::InTheWay;
    if (S_ISREG(st.st_mode))
        return Entry::Regular;
    qCDebug(lcSpeech) << "not a file, in the speech cache:" << path;
    return clear(path) ? Entry::Missing : Entry::InTheWay;
}

// A regular file's bytes, at most a phrase's worth, without ever waiting
// on it: opened without blocking and without following a link (a pipe or
// a link put there since it was looked at is refused), and checked again
// once open. Nothing where it is not such a file or is too big.
std::optional<QByteArray> readRegular(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> bytes;
    struct stat st { };
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kSpeechMaxFileBytes) {
        // Read by Qt, as every other file of the game: a regular file's
        // bytes never keep a read waiting.
        QFile file;
        if (file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            bytes = file.read(st.st_size);
    }
    ::close(fd);
    return bytes;
}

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
    reader_.setMaxThreadCount(1);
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

QString Speech::firstFileFor(const QString& text) const
{
    const QByteArray key = (kVoice.join(QLatin1Char(' ')) + QLatin1Char('|') + text).toUtf8();
    const QString name = QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex());
    return cache_.filePath(name + QStringLiteral(".wav"));
}

QString Speech::fileFor(const QString& text) const { return files_.value(text, firstFileFor(text)); }

// On the reading thread. The first of the phrase's names where nothing is
// in the way, neither under it nor under its half-said ".part": what is kept
// there (read, if asked to: refused and deleted when it is not as espeak-ng
// writes it), or that the phrase is to be said into it. A phrase that finds
// every name taken is said into the first, and fails to be kept.
Speech::Found Speech::look(const QString& firstFile, bool read)
{
    const QString stem = firstFile.chopped(4); // ".wav"
    for (int i = 0; i < kNames; ++i) {
        Found f;
        f.file = i == 0 ? firstFile : stem + QLatin1Char('-') + QString::number(i) + QStringLiteral(".wav");
        const QByteArray path = QFile::encodeName(f.file);
        const Entry entry = entryAt(path);
        if (entry == Entry::InTheWay || entryAt(path + ".part") == Entry::InTheWay)
            continue;
        if (entry == Entry::Missing)
            return f;
        if (!read) {
            f.kept = true;
            return f;
        }
        // Never more read than a phrase can be: whatever else lies in the
        // cache (damaged, cut short, put there by something else, unreadable)
        // is thrown away and the phrase said anew.
        const std::optional<QByteArray> bytes = readRegular(path);
        auto samples = bytes ? readWave(*bytes) : std::nullopt;
        if (samples && !samples->data.empty()) {
            f.samples = std::make_shared<const Samples>(std::move(*samples));
            return f;
        }
        qCDebug(lcSpeech) << "not as espeak-ng writes it, deleted:" << f.file;
        if (clear(path))
            return f;
    }
    return Found {firstFile, nullptr, false};
}

// Has the cache looked at on the reading thread; the answer comes back to
// this one.
void Speech::lookUp(const QString& text, bool read)
{
    if (const auto it = looking_.find(text); it != looking_.end()) {
        *it = *it || read;
        return; // its answer is on the way; a read is asked for again then
    }
    looking_.insert(text, read);
    const QString first = firstFileFor(text);
    reader_.start([this, text, first, read] {
        Found f = look(first, read);
        QMetaObject::invokeMethod(
            this, [this, text, f] { found(text, f); }, Qt::QueuedConnection);
    });
}

void Speech::found(const QString& text, const Found& f)
{
    const bool wanted = looking_.take(text);
    files_.insert(text, f.file);
    if (f.samples) {
        loaded_.insert(text, f.samples);
        if (text == waiting_) {
            waiting_.clear();
            if (waitingSince_.elapsed() <= kLateMs)
                play_(f.samples);
        }
        return;
    }
    if (f.kept) {
        if (wanted || text == waiting_)
            lookUp(text, true); // asked for while it was looked at
        return;
    }
    enqueue(text);
    next();
}

// Queues a phrase to be said, first if it is the one waited for.
void Speech::enqueue(const QString& text)
{
    if (running_.values().contains(text))
        return;
    if (text == waiting_) {
        queue_.removeAll(text);
        queue_.prepend(text);
    } else if (!queue_.contains(text)) {
        queue_.append(text);
    }
}

void Speech::prepare(const QStringList& texts)
{
    if (!available())
        return;
    for (const QString& text : texts) {
        if (!loaded_.contains(text))
            lookUp(text, false);
    }
}

void Speech::say(const QString& text)
{
    if (!available())
        return;
    if (const auto it = loaded_.constFind(text); it != loaded_.constEnd()) {
        play_(*it);
        return;
    }
    // Played once it is read, or said and ready.
    waiting_ = text;
    waitingSince_.start();
    if (running_.values().contains(text))
        return;
    if (queue_.contains(text)) {
        enqueue(text);
        next();
        return;
    }
    lookUp(text, true);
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
    if (ok && text == waiting_)
        lookUp(text, true);
    next();
}

} // namespace sound
