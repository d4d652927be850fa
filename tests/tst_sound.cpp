// The sound: its plugin loads and plays with no sound device, the program
// loads it (and Qt Multimedia) only once the sound is on, and the tones the
// build draws are short, quiet at their ends and never clipped.

#include "fixture.h"
#include "loadedlibraries.h"
#include "practicewindow.h"

#include "sound/soundeffects.h"

#include <QDataStream>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

// Whether Qt Multimedia (libQt5Multimedia.so.5, Qt5Multimedia.dll, or
// Qt 6's) is mapped into this process.
bool multimediaLoaded()
{
    // The pattern is tied to the start of the name, so the names have to come without their
    // folder. A dot has to follow at once: "libQt5Multimedia.so.5" matches,
    // "libQt5MultimediaWidgets.so.5" does not.
    const QRegularExpression multimedia(QStringLiteral("^(lib)?Qt\\dMultimedia\\.(so|dll)"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QStringList libraries = loadedLibraries();
    return std::any_of(libraries.begin(), libraries.end(),
                       [&](const QString &name) { return multimedia.match(name).hasMatch(); });
}

// A file that cannot be read leaves the zeros, and the test's first check on the format then
// fails.
struct Wav
{
    quint16 format = 0;
    quint16 channels = 0;
    quint32 rate = 0;
    quint16 bits = 0;
    QVector<qint16> samples;
};

// Walks the file chunk by chunk, taking the format and the samples and skipping the rest by size,
// so extra chunks do no harm.
Wav readWav(const QString &path)
{
    Wav wav;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return wav;
    QDataStream in(&file);
    // WAV numbers are little-endian, while QDataStream reads big-endian unless told otherwise.
    in.setByteOrder(QDataStream::LittleEndian);
    char tag[4];
    quint32 size = 0;
    in.readRawData(tag, 4);
    in >> size;
    in.readRawData(tag, 4);
    if (qstrncmp(tag, "WAVE", 4) != 0)
        return wav;
    while (!in.atEnd()) {
        in.readRawData(tag, 4);
        in >> size;
        if (qstrncmp(tag, "fmt ", 4) == 0) {
            quint32 byteRate = 0;
            quint16 blockAlign = 0;
            in >> wav.format >> wav.channels >> wav.rate >> byteRate >> blockAlign >> wav.bits;
            // The fields just read take 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes. A longer format chunk,
            // say of 18, has its last 2 skipped here, so that the next tag is read from the right
            // place.
            in.skipRawData(int(size) - 16);
        } else if (qstrncmp(tag, "data", 4) == 0) {
            // Two bytes a sample: 8820 bytes of data are 4410 samples, a tenth of a second at
            // 44100 a second.
            wav.samples.resize(int(size / 2));
            for (qint16 &sample : wav.samples)
                in >> sample;
        } else {
            in.skipRawData(int(size));
        }
    }
    return wav;
}

} // namespace

class tst_Sound : public QObject
{
    Q_OBJECT

private slots:
    // First: nothing of Qt Multimedia may be loaded before it.
    void soundOffLoadsNothing();
    void soundOnLoadsThePluginAtTheFirstWrongKey();
    void thePluginPlaysWithoutADevice();
    void aMissingPluginLeavesPracticeSilent();
    void tonesAreShortAndClean_data();
    void tonesAreShortAndClean();
};

void tst_Sound::soundOffLoadsNothing()
{
    // Holds only while this slot is declared first, since Qt Test runs the slots in that order
    // within one process.
    QVERIFY(!multimediaLoaded());
    Fixture fixture;
    fixture.addSet(QStringLiteral("全部字根"), {"a.png", "b.png"});
    PracticeWindow practice(fixture.libraryRoot());
    // The path leads to the real plugin, so if nothing is loaded it is because of the setting and
    // not for want of a file.
    practice.window.setSoundPluginPath(QStringLiteral(KERUDO_SOUND_PLUGIN));
    QCOMPARE(practice.settings().soundOn, false);

    // A wrong key, then the answer.
    practice.type(QStringLiteral("xa"));
    QTest::qWait(400); // past the moment a remembered sound would be loaded

    QCOMPARE(practice.window.soundEffects(), nullptr);
    QVERIFY(!multimediaLoaded());
}

void tst_Sound::soundOnLoadsThePluginAtTheFirstWrongKey()
{
    Fixture fixture;
    fixture.addSet(QStringLiteral("全部字根"), {"a.png", "b.png"});
    Settings settings;
    settings.soundOn = true;
    PracticeWindow practice(fixture.libraryRoot(), settings);
    practice.window.setSoundPluginPath(QStringLiteral(KERUDO_SOUND_PLUGIN));

    // No wait follows, so the plugin has to be loaded by the time type() returns.
    practice.type(QStringLiteral("x"));

    QVERIFY(practice.window.soundEffects());
    QVERIFY(practice.window.soundEffects()->isLoaded());
    QVERIFY(multimediaLoaded());
    // The key was judged as ever.
    QCOMPARE(practice.settings().progress.collection, QStringLiteral("a.png|"));
}

void tst_Sound::thePluginPlaysWithoutADevice()
{
    SoundEffects sounds(QStringLiteral(KERUDO_SOUND_PLUGIN));
    QVERIFY(sounds.load());
    // Both sounds are asked for back to back, three times over, so that a play can meet one still
    // going on. What is checked is that the plugin stays loaded, not that anything is heard.
    for (int i = 0; i < 3; ++i) {
        sounds.play(SoundPlayer::Sound::WrongKey);
        sounds.play(SoundPlayer::Sound::EntryDone);
        QTest::qWait(50);
    }
    QVERIFY(sounds.isLoaded());
}

void tst_Sound::aMissingPluginLeavesPracticeSilent()
{
    // Has to come before load(), which prints the warning. The test also fails if no such warning
    // comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Kerudo: no sound: ")));
    SoundEffects sounds(QStringLiteral("/nonexistent/kerudo-sound"));
    QVERIFY(!sounds.load());
    // Playing after a failed load has to be harmless, as practice goes on without sound.
    sounds.play(SoundPlayer::Sound::WrongKey);
    QVERIFY(!sounds.isLoaded());
}

void tst_Sound::tonesAreShortAndClean_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("wrong key") << QStringLiteral(KERUDO_SOUND_FOLDER "/wrong.wav");
    QTest::newRow("entry done") << QStringLiteral(KERUDO_SOUND_FOLDER "/done.wav");
}

void tst_Sound::tonesAreShortAndClean()
{
    QFETCH(QString, file);
    const Wav wav = readWav(file);

    QCOMPARE(wav.format, quint16(1)); // PCM
    QCOMPARE(wav.channels, quint16(1));
    QCOMPARE(wav.bits, quint16(16));
    QCOMPARE(wav.rate, quint32(44100));
    // The rate was checked above, so this does not divide by zero. The limits stand for about 2205
    // to 8820 samples, which also makes sure that first() and last() below have a sample to
    // return.
    const double seconds = double(wav.samples.size()) / wav.rate;
    QVERIFY2(seconds >= 0.05 && seconds <= 0.2, qPrintable(QString::number(seconds)));
    int peak = 0;
    // Widened to int first, because the magnitude of -32768 does not fit into 16 bits.
    for (const qint16 sample : wav.samples)
        peak = std::max(peak, std::abs(int(sample)));
    // Heard, but well short of full scale: no clipping, not startling.
    QVERIFY2(peak > 3000 && peak < 26000, qPrintable(QString::number(peak)));
    // No click at either end.
    QVERIFY(std::abs(int(wav.samples.first())) < 200);
    QVERIFY(std::abs(int(wav.samples.last())) < 200);
}

QTEST_MAIN(tst_Sound)
#include "tst_sound.moc"
