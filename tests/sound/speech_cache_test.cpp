// Nothing in the speech cache can hold the game up: under a phrase's name
// the cache reads only regular files, without waiting on them. A pipe, a
// device, a link (to a device, or out of the cache) or an unreadable file is
// removed and the phrase said anew; a folder that cannot be removed is left,
// and the phrase is said into a fresh name, where the next run finds it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "sound/audio/speech.h"
#include "sound/audio/wave_file.h"

namespace {

// A second of a phrase as espeak-ng writes it.
QByteArray goodWave()
{
    const auto le = [](QByteArray& b, quint32 v, int n) {
        for (int i = 0; i < n; ++i)
            b.append(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    QByteArray b("RIFF");
    const quint32 samples = sound::kSpeechRate;
    le(b, 36 + samples * 2, 4);
    b.append("WAVEfmt ");
    le(b, 16, 4);
    le(b, 1, 2);
    le(b, 1, 2);
    le(b, sound::kSpeechRate, 4);
    le(b, sound::kSpeechRate * 2, 4);
    le(b, 2, 2);
    le(b, 16, 2);
    b.append("data");
    le(b, samples * 2, 4);
    for (quint32 i = 0; i < samples; ++i)
        le(b, static_cast<quint16>((i % 100 - 50) * 300), 2);
    return b;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

struct Hostile {
    const char* name;
    // Puts the thing under the phrase's file name; `outside` is a folder
    // beside the cache.
    std::function<bool(const QString& file, const QString& outside)> put;
    bool staysThere; // what cannot be removed stays, and the phrase moves
};

void PrintTo(const Hostile& h, std::ostream* os) { *os << h.name; }

std::vector<Hostile> hostiles()
{
    const auto link = [](const QString& to, const QString& file) {
        return ::symlink(QFile::encodeName(to).constData(), QFile::encodeName(file).constData()) == 0;
    };
    return {
        {"Fifo", [](const QString& f, const QString&) { return ::mkfifo(QFile::encodeName(f).constData(), 0600) == 0; },
         false},
        {"FifoWhereItIsSaid",
         [](const QString& f, const QString&) {
             return ::mkfifo(QFile::encodeName(f + QStringLiteral(".part")).constData(), 0600) == 0;
         },
         false},
        {"EmptyFolder", [](const QString& f, const QString&) { return QDir().mkdir(f); }, false},
        {"FolderWithAFile",
         [](const QString& f, const QString&) {
             return QDir().mkdir(f) && write(f + QStringLiteral("/keep.txt"), "someone's");
         },
         true},
        {"LinkToDevZero", [link](const QString& f, const QString&) { return link(QStringLiteral("/dev/zero"), f); },
         false},
        {"LinkOutOfTheCache",
         [link](const QString& f, const QString& outside) {
             const QString target = outside + QStringLiteral("/elsewhere.wav");
             return write(target, goodWave()) && link(target, f);
         },
         false},
        {"Unreadable",
         [](const QString& f, const QString&) {
             return write(f, goodWave()) && QFile::setPermissions(f, QFileDevice::WriteOwner);
         },
         false},
    };
}

class SpeechCache : public testing::TestWithParam<Hostile> { };

// Lets the event loop run until `done` or ten seconds; counts how long the
// loop was ever kept from running (a timer every 10 ms).
bool runUntil(const std::function<bool()>& done, qint64& longestStall)
{
    QElapsedTimer waited, sinceTick;
    waited.start();
    sinceTick.start();
    longestStall = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { longestStall = std::max(longestStall, sinceTick.restart()); });
    tick.start(10);
    while (!done() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
}

TEST_P(SpeechCache, NothingUnderAPhrasesNameHoldsTheGameUp)
{
    int argc = 1;
    char name[] = "sound_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString cache = dir.filePath(QStringLiteral("cache"));
    const QString outside = dir.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(cache) && QDir().mkpath(outside));
    const QString good = dir.filePath(QStringLiteral("good.wav"));
    ASSERT_TRUE(write(good, goodWave()));
    // Called as espeak-ng is: -v cs -s 150 -w FILE TEXT.
    const QString program = dir.filePath(QStringLiteral("speak"));
    ASSERT_TRUE(write(program, QStringLiteral("#!/bin/sh\ncp '%1' \"$6\"\n").arg(good).toUtf8()));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QString text = QStringLiteral("Příští stanice Jedlová.");
    int played = 0;
    const auto count = [&](std::shared_ptr<const sound::Samples> s) {
        ++played;
        EXPECT_EQ(s->data.size(), 2u * sound::kSpeechRate);
    };
    QString first;
    {
        sound::Speech speech(cache, count, nullptr, program);
        first = speech.fileFor(text);
        ASSERT_TRUE(GetParam().put(first, outside));
        speech.prepare({text});
        speech.say(text);
        qint64 stall = 0;
        EXPECT_TRUE(runUntil([&] { return played == 1 && !speech.busy(); }, stall));
        EXPECT_EQ(played, 1);
        EXPECT_LT(stall, 1000) << "the event loop was held up";
        QFile kept(speech.fileFor(text));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), goodWave());
        EXPECT_EQ(speech.fileFor(text) != first, GetParam().staysThere);
    }
    QFileInfo there(first);
    EXPECT_EQ(there.exists() && !there.isFile(), GetParam().staysThere);
    EXPECT_FALSE(there.isSymLink()) << "a link is never read through";
    QFile elsewhere(outside + QStringLiteral("/elsewhere.wav"));
    if (elsewhere.exists()) {
        ASSERT_TRUE(elsewhere.open(QIODevice::ReadOnly));
        EXPECT_EQ(elsewhere.readAll(), goodWave()) << "a file outside the cache is never touched";
    }
    // The next run finds the phrase kept, without saying it again.
    played = 0;
    sound::Speech again(cache, count, nullptr, QStringLiteral("/bin/false"));
    again.say(text);
    qint64 stall = 0;
    EXPECT_TRUE(runUntil([&] { return played == 1; }, stall));
}

INSTANTIATE_TEST_SUITE_P(Hostile, SpeechCache, testing::ValuesIn(hostiles()),
                         [](const testing::TestParamInfo<Hostile>& info) { return std::string(info.param.name); });

} // namespace
