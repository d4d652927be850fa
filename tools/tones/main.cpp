// kerudo-tones FOLDER: writes the practice sounds into FOLDER as 16-bit mono
// WAV files, drawn here from sine waves so that every sound is the project's
// own:
//   wrong.wav  a low, soft double knock for a wrong key (130 ms)
//   done.wav   a short rising chime for a finished entry (140 ms)
// Each tone starts and ends on a short ramp, so it does not click.

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

struct Tone
{
    double startMs;
    double lengthMs;
    double hertz;
    double loudness; // of full scale
};

// A sine burst with a 4 ms rise and an exponential fall, plus a quieter
// octave that makes it sound less like a test tone.
QVector<double> draw(const QVector<Tone> &tones, double lengthMs)
{
    QVector<double> samples(int(lengthMs * kRate / 1000.0), 0.0);
    for (const Tone &tone : tones) {
        const int first = int(tone.startMs * kRate / 1000.0);
        const int count = int(tone.lengthMs * kRate / 1000.0);
        const int rise = kRate * 4 / 1000;
        for (int i = 0; i < count && first + i < samples.size(); ++i) {
            const double t = double(i) / kRate;
            const double envelope = std::min(1.0, double(i) / rise) * std::exp(-5.0 * i / count)
                * std::min(1.0, double(count - i) / rise);
            const double wave = std::sin(2 * kPi * tone.hertz * t) + 0.25 * std::sin(4 * kPi * tone.hertz * t);
            samples[first + i] += tone.loudness * envelope * wave / 1.25;
        }
    }
    return samples;
}

bool writeWav(const QString &path, const QVector<double> &samples)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 dataBytes = quint32(samples.size()) * 2;
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(kRate) << quint32(kRate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (const double sample : samples)
        out << qint16(std::lround(std::clamp(sample, -1.0, 1.0) * 32767));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: kerudo-tones FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(arguments.at(1));
    const QVector<double> wrong = draw({{0, 60, 196, 0.5}, {65, 65, 165, 0.5}}, 130);
    const QVector<double> done = draw({{0, 70, 784, 0.3}, {60, 80, 1175, 0.3}}, 140);
    if (!QDir().mkpath(folder.path()) || !writeWav(folder.filePath(QStringLiteral("wrong.wav")), wrong)
        || !writeWav(folder.filePath(QStringLiteral("done.wav")), done)) {
        std::fprintf(stderr, "kerudo-tones: cannot write into %s\n", qUtf8Printable(folder.path()));
        return 1;
    }
    return 0;
}
