// The speech cache holds only what the speech program writes: every other
// file, cut short, lying about its length, of another rate, channel count
// or sample size, too long, or empty, is refused without reading more than
// it holds, and the game deletes it and has the phrase said anew.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>

#include "sound/audio/speech.h"
#include "sound/audio/wave_file.h"

namespace {

// A WAV file as espeak-ng writes one, with each field open to a lie.
struct Header {
    quint16 format = 1;
    quint16 channels = 1;
    quint32 rate = sound::kSpeechRate;
    quint16 bits = 16;
    qint64 samples = 22050; // samples written
    qint64 claimedSamples = -1; // what the data chunk's size says; -1: the truth
    bool formatChunk = true;
};

void put32(QByteArray& b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}
void put16(QByteArray& b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

QByteArray wave(const Header& h)
{
    QByteArray b("RIFF");
    put32(b, static_cast<quint32>(36 + h.samples * 2));
    b.append("WAVE");
    if (h.formatChunk) {
        b.append("fmt ");
        put32(b, 16);
        put16(b, h.format);
        put16(b, h.channels);
        put32(b, h.rate);
        put32(b, h.rate * h.channels * h.bits / 8);
        put16(b, static_cast<quint16>(h.channels * h.bits / 8));
        put16(b, h.bits);
    }
    b.append("data");
    put32(b, static_cast<quint32>((h.claimedSamples < 0 ? h.samples : h.claimedSamples) * 2));
    for (qint64 i = 0; i < h.samples; ++i)
        put16(b, static_cast<quint16>((i % 100 - 50) * 300));
    return b;
}

struct Case {
    const char* name;
    QByteArray file;
    bool accepted;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::vector<Case> cases()
{
    const auto with = [](auto change) {
        Header h;
        change(h);
        return wave(h);
    };
    const QByteArray good = wave(Header {});
    return {
        {"AsSpeechWritesIt", good, true},
        {"Empty", QByteArray(), false},
        {"HeaderOnly", good.left(12), false},
        {"CutShortInTheData", good.left(good.size() / 2), false},
        {"CutShortInTheFormat", good.left(30), false},
        {"DataLongerThanTheFile", with([](Header& h) { h.claimedSamples = 1'000'000; }), false},
        {"DataSizeAllOnes", with([](Header& h) { h.claimedSamples = 0x7fffffff; }), false},
        {"NoData", with([](Header& h) { h.samples = 0; }), false},
        {"ZeroRate", with([](Header& h) { h.rate = 0; }), false},
        {"OneHertz", with([](Header& h) { h.rate = 1; }), false},
        {"AnotherRate", with([](Header& h) { h.rate = 44100; }), false},
        {"TwoChannels", with([](Header& h) { h.channels = 2; }), false},
        {"EightBits", with([](Header& h) { h.bits = 8; }), false},
        {"NotPcm", with([](Header& h) { h.format = 3; }), false},
        {"NoFormatChunk", with([](Header& h) { h.formatChunk = false; }), false},
        {"LongerThanAPhrase",
         with([](Header& h) { h.samples = qint64 {sound::kSpeechRate} * (sound::kSpeechMaxSeconds + 1); }), false},
        {"NotAWave", QByteArray(5000, 'x'), false},
    };
}

class WaveFile : public testing::TestWithParam<Case> { };

TEST_P(WaveFile, OnlyWhatTheSpeechProgramWrites)
{
    const auto samples = sound::readWave(GetParam().file);
    ASSERT_EQ(samples.has_value(), GetParam().accepted);
    if (samples) { // at the game's rate: twice the speech program's samples
        EXPECT_EQ(samples->data.size(), 2u * 22050u);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WaveFile, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A refused file in the cache is deleted when its phrase is wanted, and the
// phrase is said anew (here by a stand-in for espeak-ng that writes a good
// file) and played.
TEST(Speech, ARefusedFileInTheCacheIsSaidAnew)
{
    int argc = 1;
    char name[] = "sound_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.wav"));
    {
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(wave(Header {}));
    }
    // Called as espeak-ng is: -v cs -s 150 -w FILE TEXT.
    const QString program = dir.filePath(QStringLiteral("speak"));
    {
        QFile f(program);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\ncp '%1' \"$6\"\n").arg(good).toUtf8());
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    for (const Case& c : cases()) {
        if (c.accepted)
            continue;
        SCOPED_TRACE(c.name);
        int played = 0;
        std::size_t length = 0;
        sound::Speech speech(
            dir.filePath(QStringLiteral("cache")),
            [&](std::shared_ptr<const sound::Samples> s) {
                ++played;
                length = s->data.size();
            },
            nullptr, program);
        const QString text = QStringLiteral("Příští stanice Dolní Žleb.");
        {
            QFile f(speech.fileFor(text));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.file);
        }
        speech.say(text);
        EXPECT_EQ(played, 0);
        QElapsedTimer waited;
        waited.start();
        while (played == 0 && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_EQ(played, 1);
        EXPECT_EQ(length, 2u * 22050u);
        QFile kept(speech.fileFor(text));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), wave(Header {}));
    }
}

} // namespace
