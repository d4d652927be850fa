// The CSV export of a library's record, as the statistics window runs it off
// its own thread: the file it writes, what it leaves behind when cancelled or
// when it cannot write, and the progress it reports. The test runs in
// China's time (UTC+8), as the file of the release before this one was
// written in, so the times in it are local.

#include "recordfixture.h"

#include "record/recordexport.h"
#include "record/recordexportjob.h"
#include "record/recordstatistics.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString wubi = QStringLiteral("五笔86");
const QString cangjie = QStringLiteral("仓颉");

QDateTime local(int day, const char *time)
{
    return QDateTime(QDate(2024, 3, day), QTime::fromString(QLatin1String(time), QStringLiteral("HH:mm:ss")),
                     Qt::LocalTime)
        .toUTC();
}

// Every kind of row the export writes: right, wrong and skipped answers,
// untimed ones, an entry of a character set past its first key, fields that
// need quoting, and another library that must stay out of the file.
QVector<Answer> smallRecord()
{
    using K = Answer::Kind;
    const auto at = [](const QString &item, K kind, int ms, const QDateTime &when, const QString &typed = QString(),
                       const QString &library = wubi) { return RecordFixture::answer(item, kind, ms, when, typed, library); };
    Answer quoted = at(QStringLiteral("𠂉.png"), K::Wrong, 1200, local(2, "10:00:20"), QStringLiteral("\""));
    quoted.expected = QStringLiteral("p");
    quoted.set = QStringLiteral("横区, \"引号\"\n第二行");
    Answer entryKey = at(QStringLiteral("常用字500/的"), K::Wrong, 480, local(2, "11:00:01"), QStringLiteral("w"));
    entryKey.set = QStringLiteral("常用字500");
    entryKey.expected = QStringLiteral("q");
    entryKey.position = 1;
    Answer comma = at(QStringLiteral("g王.png"), K::Wrong, 333, local(3, "06:00:00"), QStringLiteral(","));
    return {
        at(QStringLiteral("g王.png"), K::Right, 400, local(1, "07:30:00")),
        at(QStringLiteral("g王.png"), K::Wrong, 900, local(1, "08:10:00"), QStringLiteral("f")),
        at(QStringLiteral("a日.png"), K::Right, 500, local(1, "08:11:00"), QString(), cangjie),
        at(QStringLiteral("f土.png"), K::Skip, -1, local(1, "09:01:00"), QStringLiteral("")),
        quoted,
        entryKey,
        at(QStringLiteral("f土.png"), K::Right, -1, local(2, "23:59:59")),
        comma,
    };
}

// Enough answers for many progress reports and a cancel in the middle.
QVector<Answer> manyAnswers(int count)
{
    QVector<Answer> answers;
    const QDateTime start = local(1, "08:00:00");
    for (int i = 0; i < count; ++i)
        answers << RecordFixture::answer(i % 3 ? QStringLiteral("g王.png") : QStringLiteral("f土.png"),
                                         i % 7 ? Answer::Kind::Right : Answer::Kind::Wrong, 300 + i % 500,
                                         start.addSecs(i), QString());
    return answers;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The files in folder, so a test sees a temporary file left beside the target.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class tst_RecordExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesTheFileOfTheReleaseBefore();
    void reportsProgressUpToTheLastRow();
    void cancelLeavesNoFile_data();
    void cancelLeavesNoFile();
    void failureLeavesNoFile_data();
    void failureLeavesNoFile();
    void aRecordThatIsNotOpenFails();
    void jobWritesOffTheCallersThread();
    void jobCancelledBeforeItRuns();
    void jobReportsAFailure();

private:
    QString folder(const QString &name);

    RecordFixture fixture;
    AnswerRecord small;
    AnswerRecord large;
    static constexpr int kLargeAnswers = 5000;
};

void tst_RecordExport::initTestCase()
{
    QCOMPARE(QDateTime(QDate(2024, 3, 1), QTime(7, 30), Qt::LocalTime).offsetFromUtc(), 8 * 3600);
    QCOMPARE(small.open(fixture.path(QStringLiteral("small/record.sqlite"))), AnswerRecord::OpenResult::Opened);
    QVERIFY(small.addAll(smallRecord()));
    QCOMPARE(large.open(fixture.path(QStringLiteral("large/record.sqlite"))), AnswerRecord::OpenResult::Opened);
    QVERIFY(large.addAll(manyAnswers(kLargeAnswers)));
}

QString tst_RecordExport::folder(const QString &name)
{
    const QString path = fixture.path(name);
    QDir().mkpath(path);
    return path;
}

void tst_RecordExport::writesTheFileOfTheReleaseBefore()
{
    // The file the release before this one wrote for the same record, byte
    // for byte: byte order mark, header, CRLF line ends, quoting, local times.
    const QByteArray before = contentOf(QStringLiteral(RECORD_EXPORT_FIXTURE));
    QVERIFY(!before.isEmpty());

    const QString target = folder(QStringLiteral("same")) + QStringLiteral("/导出.csv");
    RecordExport exporter(small, wubi);
    QCOMPARE(exporter.writeTo(target), RecordExport::Outcome::Written);
    QVERIFY(exporter.error().isEmpty());
    QCOMPARE(contentOf(target), before);
    QCOMPARE(exporter.rowsWritten(), 7);

    // The statistics' own export, on the record's connection, writes the same.
    const QString direct = fixture.path(QStringLiteral("same/direct.csv"));
    QString error;
    QVERIFY2(RecordStatistics(small).exportCsv(wubi, direct, &error), qPrintable(error));
    QCOMPARE(contentOf(direct), before);
}

void tst_RecordExport::reportsProgressUpToTheLastRow()
{
    RecordExport exporter(large, wubi);
    QVector<QPair<qint64, qint64>> reports;
    exporter.setProgress([&reports](qint64 written, qint64 total) { reports.append({written, total}); });
    QCOMPARE(exporter.writeTo(folder(QStringLiteral("progress")) + QStringLiteral("/x.csv")),
             RecordExport::Outcome::Written);

    QVERIFY2(reports.size() > 10, qPrintable(QString::number(reports.size())));
    QCOMPARE(reports.first(), qMakePair(qint64(0), qint64(kLargeAnswers)));
    QCOMPARE(reports.last(), qMakePair(qint64(kLargeAnswers), qint64(kLargeAnswers)));
    for (int i = 1; i < reports.size(); ++i) {
        QVERIFY(reports[i].first > reports[i - 1].first);
        QCOMPARE(reports[i].second, qint64(kLargeAnswers));
    }
    // A report per hundredth at most: the window is not flooded.
    QVERIFY(reports.size() <= 102);
}

void tst_RecordExport::cancelLeavesNoFile_data()
{
    QTest::addColumn<bool>("fileBefore");
    QTest::addColumn<int>("cancelAtReport");

    QTest::newRow("new file, before the first row") << false << 0;
    QTest::newRow("new file, half-way") << false << 50;
    QTest::newRow("existing file, half-way") << true << 50;
}

void tst_RecordExport::cancelLeavesNoFile()
{
    QFETCH(bool, fileBefore);
    QFETCH(int, cancelAtReport);
    const QString place = folder(QStringLiteral("cancel/") + QString::fromUtf8(QTest::currentDataTag()));
    const QString target = place + QStringLiteral("/导出.csv");
    const QByteArray earlier("an earlier export\r\n");
    if (fileBefore)
        QVERIFY(writeFile(target, earlier));
    const QStringList filesBefore = filesIn(place);

    RecordExport exporter(large, wubi);
    int reports = 0;
    qint64 writtenWhenCancelled = -1;
    exporter.setProgress([&](qint64 written, qint64) {
        if (reports++ == cancelAtReport) {
            writtenWhenCancelled = written;
            exporter.cancel();
        }
    });
    QCOMPARE(exporter.writeTo(target), RecordExport::Outcome::Cancelled);
    QVERIFY(writtenWhenCancelled >= 0);
    QVERIFY(writtenWhenCancelled < kLargeAnswers);
    QVERIFY(exporter.rowsWritten() < kLargeAnswers);

    QCOMPARE(filesIn(place), filesBefore);
    if (fileBefore)
        QCOMPARE(contentOf(target), earlier);
    else
        QVERIFY(!QFile::exists(target));
}

void tst_RecordExport::failureLeavesNoFile_data()
{
    QTest::addColumn<QString>("target");

    QTest::newRow("missing folder") << QStringLiteral("fail/没有的文件夹/导出.csv");
    QTest::newRow("a folder by that name") << QStringLiteral("fail/folder.csv");
}

void tst_RecordExport::failureLeavesNoFile()
{
    QFETCH(QString, target);
    folder(QStringLiteral("fail/folder.csv"));
    const QStringList filesBefore = filesIn(fixture.path(QStringLiteral("fail")));
    const QString path = fixture.path(target);

    RecordExport exporter(small, wubi);
    QCOMPARE(exporter.writeTo(path), RecordExport::Outcome::Failed);
    QVERIFY(!exporter.error().isEmpty());
    QVERIFY(!QFileInfo(path).isFile());
    QCOMPARE(filesIn(fixture.path(QStringLiteral("fail"))), filesBefore);
}

void tst_RecordExport::aRecordThatIsNotOpenFails()
{
    AnswerRecord closed;
    const QString target = folder(QStringLiteral("closed")) + QStringLiteral("/导出.csv");
    RecordExport exporter(closed, wubi);
    QCOMPARE(exporter.writeTo(target), RecordExport::Outcome::Failed);
    QVERIFY(!exporter.error().isEmpty());
    QVERIFY(!QFile::exists(target));
}

void tst_RecordExport::jobWritesOffTheCallersThread()
{
    const QString target = folder(QStringLiteral("job")) + QStringLiteral("/导出.csv");
    RecordExportJob job(large, wubi, target);
    QSignalSpy progress(&job, &RecordExportJob::progressed);
    QSignalSpy finished(&job, &RecordExportJob::finished);
    QVERIFY(progress.isValid());
    QVERIFY(finished.isValid());

    job.start();
    QVERIFY(job.isRunning());
    QVERIFY(finished.wait(10000));
    QVERIFY(!job.isRunning());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).value<RecordExport::Outcome>(), RecordExport::Outcome::Written);
    QVERIFY(progress.count() > 1);
    QCOMPARE(progress.last().at(0).toLongLong(), qint64(kLargeAnswers));
    QCOMPARE(progress.last().at(1).toLongLong(), qint64(kLargeAnswers));

    // The same bytes as the export on the calling thread.
    const QString here = fixture.path(QStringLiteral("job/here.csv"));
    QCOMPARE(RecordExport(large, wubi).writeTo(here), RecordExport::Outcome::Written);
    QCOMPARE(contentOf(target), contentOf(here));
}

void tst_RecordExport::jobCancelledBeforeItRuns()
{
    const QString target = folder(QStringLiteral("jobcancel")) + QStringLiteral("/导出.csv");
    RecordExportJob job(large, wubi, target);
    QSignalSpy finished(&job, &RecordExportJob::finished);
    job.cancel();
    job.start();
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.at(0).at(0).value<RecordExport::Outcome>(), RecordExport::Outcome::Cancelled);
    QVERIFY(filesIn(fixture.path(QStringLiteral("jobcancel"))).isEmpty());
}

void tst_RecordExport::jobReportsAFailure()
{
    RecordExportJob job(small, wubi, fixture.path(QStringLiteral("没有的文件夹/导出.csv")));
    QSignalSpy finished(&job, &RecordExportJob::finished);
    job.start();
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.at(0).at(0).value<RecordExport::Outcome>(), RecordExport::Outcome::Failed);
    QVERIFY(!finished.at(0).at(1).toString().isEmpty());
}

QTEST_GUILESS_MAIN(tst_RecordExport)
#include "tst_recordexport.moc"
