/*
 * Mixes the playing voices into one 16-bit mono stream that the audio sink pulls from.
 * AudioOut::play() hands a voice to the Mixer and opens the sink if none is open; the sink then
 * calls readData() for each block. When the voices and the tail of silence are used up, the sink
 * goes idle and stateChanged() closes it until the next sound. A failure goes through giveUp(),
 * after which play() ignores every request.
 */
#include "sound/audio/audio_out.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>

#include "sound/audio/sound_logging.h"
#include "sound/audio/speakers.h"

namespace sound {

namespace {
// Two bytes to a sample; dividing before doubling keeps the count even, so the tail never ends in
// half a sample.
constexpr qint64 kTailBytes = kSampleRate / 4 * 2; // a quarter of a second
} // namespace

// Each new voice renews the whole tail, even when an earlier one was partly played out.
void Mixer::add(std::shared_ptr<const Samples> samples, double gain)
{
    voices_.push_back({std::move(samples), 0, gain});
    tail_ = kTailBytes;
}

void Mixer::fadeOut()
{
    // A voice already fading keeps its countdown; restarting it would make the sound jump back to
    // full gain.
    for (Voice& v : voices_) {
        if (v.fadeLeft < 0)
            v.fadeLeft = kFadeFrames;
    }
}

qint64 Mixer::readData(char* data, qint64 maxSize)
{
    const qint64 frames = maxSize / 2;
    if (voices_.empty()) {
        // The tail of silence, then the end of the stream.
        const qint64 n = std::min(tail_, frames * 2);
        // Once the tail is used up this returns 0 bytes, which lets the sink run idle.
        std::fill(data, data + n, 0);
        tail_ -= n;
        return n;
    }
    // Summed in int, since voices together can exceed 16 bits: 30000 + 10000 gives 40000, clamped
    // below to 32767.
    std::vector<int> sum(static_cast<std::size_t>(frames), 0);
    for (Voice& v : voices_) {
        const auto& d = v.samples->data;
        // The subtraction cannot wrap, because voices that reached their end are erased after each
        // block.
        std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(frames), d.size() - v.at);
        if (v.fadeLeft >= 0) {
            n = std::min<std::size_t>(n, static_cast<std::size_t>(v.fadeLeft));
            for (std::size_t i = 0; i < n; ++i) {
                // Falls from 1 at the first fading frame to 1 / kFadeFrames at the last. fadeLeft
                // carries the position over to the next block.
                const double fade = static_cast<double>(v.fadeLeft - static_cast<int>(i)) / kFadeFrames;
                sum[i] += static_cast<int>(d[v.at + i] * v.gain * fade);
            }
            v.fadeLeft -= static_cast<int>(n);
        } else {
            for (std::size_t i = 0; i < n; ++i)
                sum[i] += static_cast<int>(d[v.at + i] * v.gain);
        }
        v.at += n;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.at >= v.samples->data.size() || v.fadeLeft == 0; });
    auto* out = reinterpret_cast<std::int16_t*>(data);
    for (qint64 i = 0; i < frames; ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(sum[static_cast<std::size_t>(i)], -32767, 32767));
    // The block is returned whole even if the voices ended inside it; the rest is zeros, and the
    // tail starts with the next read.
    return frames * 2;
}

QString noSpeakersProblem()
{
    if (!QMediaDevices::defaultAudioOutput().isNull())
        return {};
    return noSoundDeviceText();
}

AudioOut::AudioOut(QObject* parent) : QObject(parent), mixer_(new Mixer(this))
{
    // Unbuffered, so QIODevice does not read ahead and a new voice or a fade takes effect in the
    // next block the sink asks for.
    mixer_->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

// Stops the stream while the mixer it reads from still exists.
AudioOut::~AudioOut() { close(); }

void AudioOut::play(std::shared_ptr<const Samples> samples, double gain)
{
    if (!working_ || !samples || samples->data.empty() || gain <= 0)
        return;
    // The voice goes in before the stream opens, so the first read finds something to play.
    mixer_->add(std::move(samples), gain);
    if (!sink_)
        open();
}

void AudioOut::silence() { mixer_->fadeOut(); }

void AudioOut::open()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        giveUp("no sound device or sound server");
        return;
    }
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    sink_ = new QAudioSink(device, format, this);
    // Enough ahead that a busy moment of the game does not break the sound,
    // little enough that the whistle comes with the order.
    sink_->setBufferSize(kSampleRate / 10 * 2);
    connect(sink_, &QAudioSink::stateChanged, this, &AudioOut::stateChanged);
    sink_->start(mixer_);
    if (sink_->error() != QAudio::NoError)
        giveUp("the sound server refused the stream");
}

void AudioOut::stateChanged()
{
    if (!sink_)
        return;
    if (sink_->error() == QAudio::OpenError || sink_->error() == QAudio::FatalError) {
        giveUp("the sound server closed the stream");
        return;
    }
    // Idle: the mixer said all it had. Close the stream until the next sound.
    if (sink_->state() == QAudio::IdleState && mixer_->done())
        close();
}

// sink_ is cleared and the signal disconnected before stop(), whose state change would otherwise
// come back into stateChanged(). Deletion is deferred because this can run inside the sink's own
// signal.
void AudioOut::close()
{
    if (!sink_)
        return;
    QAudioSink* sink = sink_;
    sink_ = nullptr;
    sink->disconnect(this);
    sink->stop();
    sink->deleteLater();
}

// Nothing sets working_ back to true, so the warning is logged once and the object stays silent
// for good.
void AudioOut::giveUp(const char* why)
{
    close();
    if (working_)
        qCWarning(lcSound, "%s; the game plays without sound.", why);
    working_ = false;
}

} // namespace sound
