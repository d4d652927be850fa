// The settings writer's thread: the newest value handed over reaches the
// file, whatever the working folder does meanwhile, and a failed write is
// told.

#include "fixture.h"

#include <QtTest>

namespace {

// What the writer told, received on this thread as the program receives it.
struct Told
{
    explicit Told(SettingsWriter &writer)
    {
        QObject::connect(&writer, &SettingsWriter::written, &context, [this](bool ok) { outcomes << ok; });
    }
    // Every write flushed has posted its outcome by now.
    const QVector<bool> &afterFlush()
    {
        QCoreApplication::sendPostedEvents();
        return outcomes;
    }

    QObject context;
    QVector<bool> outcomes;
};

} // namespace

class tst_SettingsWriter : public QObject
{
    Q_OBJECT

private slots:
    void theNewestValueIsWritten_data();
    void theNewestValueIsWritten();
    void theFileIsTheOneNamedAtHandOver();
    void aFailedWriteIsTold();
};

void tst_SettingsWriter::theNewestValueIsWritten_data()
{
    QTest::addColumn<int>("values");

    QTest::newRow("one") << 1;
    QTest::newRow("many at once, coalesced") << 500;
}

void tst_SettingsWriter::theNewestValueIsWritten()
{
    QFETCH(int, values);
    Fixture fixture;
    SettingsWriter &writer = SettingsWriter::instance();
    Told told(writer);

    Settings settings;
    for (int i = 1; i <= values; ++i) {
        settings.windowPosition = QPoint(i, -i);
        settings.progress.collection += QStringLiteral("a%1.png|").arg(i);
        writer.save(settings);
    }
    QVERIFY(writer.flush());

    const Settings stored = AppSettings::load();
    QCOMPARE(stored.windowPosition, QPoint(values, -values));
    QCOMPARE(stored.progress.collection, settings.progress.collection);
    // Every write is told once it is done, and none more than were handed over.
    const QVector<bool> outcomes = told.afterFlush();
    QVERIFY(!outcomes.isEmpty());
    QVERIFY(outcomes.size() <= values);
    QVERIFY(!outcomes.contains(false));
}

void tst_SettingsWriter::theFileIsTheOneNamedAtHandOver()
{
    Settings settings;
    settings.skin = QStringLiteral("black");
    QString firstFolder;
    {
        Fixture first;
        firstFolder = first.path();
        SettingsWriter::instance().save(settings);
        Fixture second; // a new working folder before the write is done
        QVERIFY(SettingsWriter::instance().flush());
        QVERIFY(!second.settingsExist());
        QDir::setCurrent(firstFolder);
        QCOMPARE(first.storedSettings().skin, QStringLiteral("black"));
    }
}

void tst_SettingsWriter::aFailedWriteIsTold()
{
    Fixture fixture;
    // A file where the settings folder should be: nothing can be written.
    fixture.addFile(QStringLiteral("CONFIG"));
    SettingsWriter &writer = SettingsWriter::instance();
    Told told(writer);

    writer.save(Settings());
    QVERIFY(!writer.flush());
    QCOMPARE(told.afterFlush(), QVector<bool>{false});

    // The next write that succeeds ends the failure.
    QVERIFY(QFile::remove(fixture.path() + QStringLiteral("/CONFIG")));
    writer.save(Settings());
    QVERIFY(writer.flush());
    QCOMPARE(told.afterFlush(), (QVector<bool>{false, true}));
}

QTEST_GUILESS_MAIN(tst_SettingsWriter)
#include "tst_settingswriter.moc"
