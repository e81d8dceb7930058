// Writes each effect as a WAV file and a picture of its waveform, to look
// at and to hold against the real sound (with `sox FILE -n spectrogram`).
//
//   write_effects FOLDER

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtEndian>
#include <cstdio>

#include "sound/effects.h"

namespace {

// Saves each synthesized effect twice, as a 16-bit mono WAV file and as a PNG of its waveform,
// both named after the effect. The main loop synthesizes an effect once and hands the same samples
// to both writers. The two put helpers append a value's bytes as they lie in memory, so callers
// must turn it to little-endian first. The folder has to exist already, since opening a file in it
// doesn't create it.
void put32(QByteArray& b, quint32 v) { b.append(reinterpret_cast<const char*>(&v), 4); }
void put16(QByteArray& b, quint16 v) { b.append(reinterpret_cast<const char*>(&v), 2); }

QByteArray wave(const sound::Samples& s)
{
    QByteArray b("RIFF");
    const auto bytes = static_cast<quint32>(s.data.size() * 2);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36. With 22050 samples, bytes is 44100 and the size 44136.
    put32(b, qToLittleEndian<quint32>(36 + bytes));
    b.append("WAVEfmt ");
    put32(b, qToLittleEndian<quint32>(16));
    // Format 1 is plain PCM; the next 1 is the channel count.
    put16(b, qToLittleEndian<quint16>(1));
    put16(b, qToLittleEndian<quint16>(1));
    put32(b, qToLittleEndian<quint32>(static_cast<quint32>(s.rate)));
    put32(b, qToLittleEndian<quint32>(static_cast<quint32>(s.rate * 2)));
    put16(b, qToLittleEndian<quint16>(2));
    put16(b, qToLittleEndian<quint16>(16));
    b.append("data");
    put32(b, qToLittleEndian<quint32>(bytes));
    for (const std::int16_t v : s.data)
        put16(b, qToLittleEndian<quint16>(static_cast<quint16>(v)));
    return b;
}

// Each column: the lowest and highest sample it covers; full scale at the
// top and bottom edges, grey lines at half scale.
QImage waveform(const sound::Samples& s)
{
    QImage img(1000, 240, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QColor(200, 200, 200));
    p.drawLine(0, 60, 999, 60);
    p.drawLine(0, 180, 999, 180);
    p.setPen(Qt::black);
    p.drawLine(0, 120, 999, 120);
    p.setPen(QColor(0, 60, 160));
    const std::size_t n = s.data.size();
    for (int x = 0; x < 1000; ++x) {
        // Neighbouring columns share a bound, so no sample is skipped or counted twice. With 44100
        // samples, column 0 covers 0 to 43 and column 1 covers 44 to 87.
        const std::size_t from = n * static_cast<std::size_t>(x) / 1000,
                          to = n * static_cast<std::size_t>(x + 1) / 1000;
        // Starting at zero ties each bar to the centre line; a column without samples, when there
        // are fewer than 1000, draws just a point there.
        int lo = 0, hi = 0;
        for (std::size_t i = from; i < to; ++i) {
            lo = std::min<int>(lo, s.data[i]);
            hi = std::max<int>(hi, s.data[i]);
        }
        // Image rows count downwards, so the peak is subtracted: 16384 gives row 60, the upper
        // grey line.
        p.drawLine(x, 120 - hi * 120 / 32768, x, 120 - lo * 120 / 32768);
    }
    p.setPen(Qt::black);
    p.drawText(6, 16, QStringLiteral("%1 s").arg(s.seconds(), 0, 'f', 2));
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing text into an image needs the application object for its fonts.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_effects FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int e = 0; e < sound::kEffectCount; ++e) {
        const auto effect = static_cast<sound::Effect>(e);
        const sound::Samples s = sound::synthesize(effect);
        const QString name = QString::fromStdString(sound::effectName(effect));
        QFile file(folder.filePath(name + QStringLiteral(".wav")));
        // The first file that fails ends the run with 1; files written before it stay.
        if (!file.open(QIODevice::WriteOnly) || file.write(wave(s)) < 0)
            return 1;
        waveform(s).save(folder.filePath(name + QStringLiteral("-wave.png")));
    }
    return 0;
}
