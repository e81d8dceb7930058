#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "sound/effects.h"

class QAudioSink;

namespace sound {

// The voices playing now, mixed into one stream for the sound card.
class Mixer : public QIODevice {
public:
    explicit Mixer(QObject* parent) : QIODevice(parent) { }
    void add(std::shared_ptr<const Samples> samples, double gain);
    // Ends every voice playing now, each faded out over kFadeFrames so the
    // speakers do not click.
    void fadeOut();
    static constexpr int kFadeFrames = kSampleRate / 50; // 20 ms
    bool playing() const { return !voices_.empty(); }
    // Whether the stream has said all it had, the tail of silence included.
    bool done() const { return voices_.empty() && tail_ <= 0; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    struct Voice {
        std::shared_ptr<const Samples> samples;
        std::size_t at;
        double gain;
        int fadeLeft = -1; // frames until silent once fading; -1: not fading
    };
    std::vector<Voice> voices_;
    // Silence after the last voice, so the sound card plays out what it
    // holds before the stream closes.
    qint64 tail_ = 0;
};

// Why the game cannot be heard on this computer, as the settings say it:
// no sound device or sound server; empty when there is one.
QString noSpeakersProblem();

// The speakers: a stream to the desktop's sound server, opened when a
// sound starts and closed when the last one has ended, so an idle game
// holds no stream and nothing wakes it. Without a sound server or a sound
// device it plays nothing and says so once.
class AudioOut : public QObject {
public:
    explicit AudioOut(QObject* parent = nullptr);
    ~AudioOut() override;
    // Plays samples of kSampleRate, at gain 0 .. 1, mixed with whatever
    // plays already.
    void play(std::shared_ptr<const Samples> samples, double gain);
    // False once it found no way to the speakers.
    // Stops every sound playing now, with a short fade.
    void silence();
    bool working() const { return working_; }
    bool streamOpen() const { return sink_ != nullptr; }

private:
    void open();
    void stateChanged();
    void close();
    void giveUp(const char* why);

    Mixer* mixer_;
    QAudioSink* sink_ = nullptr;
    bool working_ = true;
};

} // namespace sound
