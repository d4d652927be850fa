// The record file: what goes in comes back exactly, an old or damaged file
// never stops practice, and a file that cannot be written is reported.

#include "recordfixture.h"

#include "record/recordstatistics.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <unistd.h>

Q_DECLARE_METATYPE(Answer::Kind)

namespace {

const QDateTime someTime = QDateTime(QDate(2024, 5, 1), QTime(8, 30, 15), Qt::UTC);

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QFile::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs statements on a database of another program at path.
void makeDatabase(const QString &path, const QStringList &statements)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (const QString &statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(statement));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("maker"));
}

int pragma(const AnswerRecord &record, const QString &name)
{
    QSqlQuery query(record.database());
    return query.exec(QStringLiteral("PRAGMA ") + name) && query.next() ? query.value(0).toInt() : -1;
}

void compareAnswers(const QVector<Answer> &stored, const QVector<Answer> &added)
{
    QCOMPARE(stored.size(), added.size());
    for (int i = 0; i < stored.size(); ++i) {
        QCOMPARE(stored[i].when, added[i].when);
        QCOMPARE(stored[i].library, added[i].library);
        QCOMPARE(stored[i].set, added[i].set);
        QCOMPARE(stored[i].item, added[i].item);
        QCOMPARE(stored[i].expected, added[i].expected);
        QCOMPARE(stored[i].typed, added[i].typed);
        QCOMPARE(stored[i].kind, added[i].kind);
        QCOMPARE(stored[i].reactionMs, added[i].reactionMs);
    }
}

} // namespace

class tst_RecordFile : public QObject {
    Q_OBJECT

private slots:
    void answersComeBackExactly_data();
    void answersComeBackExactly();
    void anEmptyFileBecomesARecord();
    void aForeignFileIsMovedAside_data();
    void aForeignFileIsMovedAside();
    void aSecondMoveKeepsTheFirst();
    void anUnwritablePlaceIsReported_data();
    void anUnwritablePlaceIsReported();
    void aFullDiskStopsRecordingUntilThereIsRoom();
    void clearingALibraryLeavesTheOthers();
};

void tst_RecordFile::answersComeBackExactly_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Answer::Kind>("kind");
    QTest::addColumn<int>("reactionMs");

    QTest::newRow("plain") << "五笔86" << "横区" << "g王.png" << "g" << Answer::Kind::Right << 734;
    QTest::newRow("quotes") << "It's \"mine\"" << "'; DROP TABLE answer; --" << "q\"引\".png" << "\""
                            << Answer::Kind::Wrong << 1200;
    QTest::newRow("markup and separators") << "a|b" << "<set> & |" << "x<&>|,.png" << "|" << Answer::Kind::Wrong
                                           << 59999;
    QTest::newRow("outside the basic plane") << "𠂉库" << "𠂉" << "𠂉𡿨.png" << "𠂉" << Answer::Kind::Wrong << 0;
    QTest::newRow("a key that types nothing") << "五笔86" << "错字收集" << "f土.png" << "" << Answer::Kind::Wrong
                                              << 950;
    QTest::newRow("skipped, not timed") << "五笔86" << "上次进度" << "y言.png" << "" << Answer::Kind::Skip << -1;
    QTest::newRow("line breaks") << "line\nbreak" << "tab\there" << "cr\r.png" << "\r\n" << Answer::Kind::Wrong << 3;
}

void tst_RecordFile::answersComeBackExactly()
{
    QFETCH(QString, library);
    QFETCH(QString, set);
    QFETCH(QString, item);
    QFETCH(QString, typed);
    QFETCH(Answer::Kind, kind);
    QFETCH(int, reactionMs);

    RecordFixture fixture;
    Answer answer = RecordFixture::answer(item, kind, reactionMs, someTime, typed, library);
    answer.set = set;
    Answer other = RecordFixture::answer(QStringLiteral("g王.png"), Answer::Kind::Right, 500, someTime.addSecs(1));
    other.library = library + QStringLiteral("x");
    {
        AnswerRecord record;
        QCOMPARE(record.open(fixture.path()), AnswerRecord::OpenResult::Opened);
        QVERIFY(record.isRecording());
        QVERIFY(record.problem().isEmpty());
        QSignalSpy added(&record, &AnswerRecord::answerAdded);
        QVERIFY(added.isValid());
        QVERIFY(record.add(answer));
        QVERIFY(record.add(other));
        QCOMPARE(added.size(), 2);
        QCOMPARE(added.first().first().toString(), library);
    }
    // Read back by a new connection, so nothing comes from memory.
    AnswerRecord reopened;
    QCOMPARE(reopened.open(fixture.path()), AnswerRecord::OpenResult::Opened);
    const RecordStatistics statistics(reopened);
    compareAnswers(statistics.answers(library), {answer});

    const QVector<Confusion> confusions = statistics.confusions(library);
    if (kind == Answer::Kind::Wrong) {
        QCOMPARE(confusions.size(), 1);
        QCOMPARE(confusions.first().item, item);
        QCOMPARE(confusions.first().expected, answer.expected);
        QCOMPARE(confusions.first().typed, typed);
    } else {
        QVERIFY(confusions.isEmpty());
    }
    const QVector<RadicalStats> radicals = statistics.radicals(library);
    QCOMPARE(radicals.size(), kind == Answer::Kind::Skip ? 0 : 1);
    if (!radicals.isEmpty())
        QCOMPARE(radicals.first().item, item);
}

void tst_RecordFile::anEmptyFileBecomesARecord()
{
    RecordFixture fixture;
    writeFile(fixture.path(), QByteArray());
    const Answer answer = RecordFixture::answer(QStringLiteral("g王.png"), Answer::Kind::Right, 640, someTime);
    {
        AnswerRecord record;
        QCOMPARE(record.open(fixture.path()), AnswerRecord::OpenResult::Opened);
        QVERIFY(pragma(record, QStringLiteral("user_version")) > 0);
        {
            QSqlQuery mode(record.database());
            QVERIFY(mode.exec(QStringLiteral("PRAGMA journal_mode")) && mode.next());
            QCOMPARE(mode.value(0).toString(), QStringLiteral("wal"));
        }
        QVERIFY(record.add(answer));
        QVERIFY(record.movedAsidePath().isEmpty());
    }
    // Opening the record it has become keeps its answers.
    AnswerRecord again;
    QCOMPARE(again.open(fixture.path()), AnswerRecord::OpenResult::Opened);
    compareAnswers(RecordStatistics(again).answers(answer.library), {answer});
    QCOMPARE(QDir(QFileInfo(fixture.path()).absolutePath()).entryList({QStringLiteral("*.broken-*")}, QDir::Files),
        QStringList());
}

void tst_RecordFile::aForeignFileIsMovedAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("statements"); // run on a database at the path instead, when given
    QTest::addColumn<bool>("withLog");

    QByteArray garbage(8192, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919 + 13) % 251);
    QTest::newRow("garbage") << garbage << QStringList() << false;
    QTest::newRow("text") << QByteArray("Pra=全部字根\nWro=\n") << QStringList() << false;
    QByteArray header("SQLite format 3");
    header.append('\0');
    header.append(garbage);
    QTest::newRow("cut after the header") << header << QStringList() << false;
    const QString ourMark = QStringLiteral("PRAGMA application_id = %1").arg(0x4b52444f);
    QTest::newRow("another program's database")
        << QByteArray()
        << QStringList{"CREATE TABLE contacts(name TEXT, phone TEXT)", "INSERT INTO contacts VALUES('王', '123')"}
        << false;
    QTest::newRow("another program's versioned database")
        << QByteArray() << QStringList{"CREATE TABLE notes(body TEXT)", "PRAGMA user_version = 1"} << false;
    QTest::newRow("a newer record")
        << QByteArray() << QStringList{"CREATE TABLE answer(t INTEGER)", ourMark, "PRAGMA user_version = 99"} << false;
    QTest::newRow("ours by its marks but missing tables")
        << QByteArray() << QStringList{"CREATE TABLE answer(t INTEGER)", ourMark, "PRAGMA user_version = 1"} << false;
    QTest::newRow("garbage with a write-ahead log") << garbage << QStringList() << true;
}

void tst_RecordFile::aForeignFileIsMovedAside()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, statements);
    QFETCH(bool, withLog);

    RecordFixture fixture;
    const QString path = fixture.path();
    if (statements.isEmpty())
        writeFile(path, content);
    else
        makeDatabase(path, statements);
    const QByteArray before = readFile(path);
    const QByteArray log("a log that belongs to the old file");
    if (withLog)
        writeFile(path + QStringLiteral("-wal"), log);

    AnswerRecord record;
    QCOMPARE(record.open(path), AnswerRecord::OpenResult::MovedAside);
    QVERIFY(record.isRecording());
    const QString aside = record.movedAsidePath();
    QVERIFY2(QRegularExpression(QStringLiteral("^%1\\.broken-\\d{8}-\\d{6}$").arg(QRegularExpression::escape(path)))
                 .match(aside)
                 .hasMatch(),
        qPrintable(aside));
    QCOMPARE(readFile(aside), before);
    if (withLog)
        QCOMPARE(readFile(aside + QStringLiteral("-wal")), log);

    // The fresh record works and starts empty.
    const Answer answer = RecordFixture::answer(QStringLiteral("g王.png"), Answer::Kind::Wrong, 700, someTime);
    QVERIFY(record.add(answer));
    compareAnswers(RecordStatistics(record).answers(answer.library), {answer});
    QCOMPARE(RecordStatistics(record).allTime(answer.library).answers, 1);
}

void tst_RecordFile::aSecondMoveKeepsTheFirst()
{
    RecordFixture fixture;
    const QString path = fixture.path();
    QStringList asides;
    for (const QByteArray &content : {QByteArray("first foreign file"), QByteArray("second foreign file")}) {
        writeFile(path, content);
        AnswerRecord record;
        QCOMPARE(record.open(path), AnswerRecord::OpenResult::MovedAside);
        asides << record.movedAsidePath();
    }
    // Both within the same second, most likely; either way nothing is lost.
    QVERIFY(asides[0] != asides[1]);
    QCOMPARE(readFile(asides[0]), QByteArray("first foreign file"));
    QCOMPARE(readFile(asides[1]), QByteArray("second foreign file"));
}

void tst_RecordFile::anUnwritablePlaceIsReported_data()
{
    QTest::addColumn<QString>("place"); // relative to the fixture, or absolute
    QTest::addColumn<bool>("needsPermissions");

    QTest::newRow("CONFIG is a file") << "CONFIG/record.sqlite" << false;
    QTest::newRow("a folder that cannot be made") << "/proc/kerudo-record/record.sqlite" << false;
    QTest::newRow("a read-only folder") << "readonly/record.sqlite" << true;
    QTest::newRow("a read-only file") << "readonlyfile/record.sqlite" << true;
}

void tst_RecordFile::anUnwritablePlaceIsReported()
{
    QFETCH(QString, place);
    QFETCH(bool, needsPermissions);
    if (needsPermissions && geteuid() == 0)
        QSKIP("permissions do not stop root");

    RecordFixture fixture;
    const QString path = QDir::isAbsolutePath(place) ? place : fixture.path(place);
    writeFile(fixture.path(QStringLiteral("CONFIG")), "a file where the folder should be");
    QDir().mkpath(fixture.path(QStringLiteral("readonly")));
    QFile::setPermissions(fixture.path(QStringLiteral("readonly")), QFile::ReadOwner | QFile::ExeOwner);
    {
        AnswerRecord existing;
        QCOMPARE(existing.open(fixture.path(QStringLiteral("readonlyfile/record.sqlite"))),
            AnswerRecord::OpenResult::Opened);
    }
    QFile::setPermissions(fixture.path(QStringLiteral("readonlyfile/record.sqlite")), QFile::ReadOwner);

    AnswerRecord record;
    QCOMPARE(record.open(path), AnswerRecord::OpenResult::Unwritable);
    QVERIFY(!record.isRecording());
    QCOMPARE(record.problem(),
        QStringLiteral("无法写入练习记录：%1，答题不会被记录。")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
    QSignalSpy added(&record, &AnswerRecord::answerAdded);
    QVERIFY(!record.add(RecordFixture::answer(QStringLiteral("g王.png"), Answer::Kind::Right, 500, someTime)));
    QCOMPARE(added.size(), 0);
    QVERIFY(RecordStatistics(record).radicals(QStringLiteral("五笔86")).isEmpty());
    QFile::setPermissions(
        fixture.path(QStringLiteral("readonly")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// max_page_count makes SQLite answer "database or disk is full" as a full
// disk would.
void tst_RecordFile::aFullDiskStopsRecordingUntilThereIsRoom()
{
    RecordFixture fixture;
    AnswerRecord record;
    QCOMPARE(record.open(fixture.path()), AnswerRecord::OpenResult::Opened);
    QVERIFY(record.add(RecordFixture::answer(QStringLiteral("g王.png"), Answer::Kind::Right, 500, someTime)));
    const int pages = pragma(record, QStringLiteral("page_count"));
    QVERIFY(pages > 0);
    QCOMPARE(pragma(record, QStringLiteral("max_page_count = %1").arg(pages)), pages);

    // New strings need new rows until the pages run out: a short new item
    // still fits, the long set name after it does not.
    Answer refused;
    bool full = false;
    for (int i = 0; i < 10000 && !full; ++i) {
        refused = RecordFixture::answer(QStringLiteral("新%1.png").arg(i), Answer::Kind::Wrong, 800,
            someTime.addSecs(i + 1), QStringLiteral("键%1").arg(i));
        refused.set = QStringLiteral("集%1").arg(i) + QString(3000, QLatin1Char('x'));
        full = !record.add(refused);
    }
    QVERIFY(full);
    QVERIFY(!record.isRecording());
    QVERIFY(!record.problem().isEmpty());

    // With room again, the same strings are recorded afresh: nothing refers
    // to rows of the transaction that was undone.
    pragma(record, QStringLiteral("max_page_count = 1000000"));
    QVERIFY(record.add(refused));
    QVERIFY(record.isRecording());
    QVERIFY(record.problem().isEmpty());
    const QVector<Answer> stored = RecordStatistics(record).answers(refused.library);
    QVERIFY(!stored.isEmpty());
    compareAnswers({stored.last()}, {refused});
    QSqlQuery check(record.database());
    QVERIFY(check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next());
    QCOMPARE(check.value(0).toString(), QStringLiteral("ok"));
}

void tst_RecordFile::clearingALibraryLeavesTheOthers()
{
    RecordFixture fixture;
    AnswerRecord record;
    QCOMPARE(record.open(fixture.path()), AnswerRecord::OpenResult::Opened);
    const QString wubi = QStringLiteral("五笔86");
    const QString cangjie = QStringLiteral("仓颉");
    const QVector<Answer> kept{
        RecordFixture::answer(
            QStringLiteral("a日.png"), Answer::Kind::Wrong, 900, someTime, QStringLiteral("b"), cangjie),
        RecordFixture::answer(
            QStringLiteral("a日.png"), Answer::Kind::Right, 600, someTime.addSecs(2), QString(), cangjie),
    };
    QVERIFY(record.add(
        RecordFixture::answer(QStringLiteral("g王.png"), Answer::Kind::Wrong, 700, someTime, QStringLiteral("f"))));
    QVERIFY(record.add(kept[0]));
    QVERIFY(
        record.add(RecordFixture::answer(QStringLiteral("f土.png"), Answer::Kind::Right, 400, someTime.addSecs(1))));
    QVERIFY(record.add(kept[1]));

    QVERIFY(record.clear(wubi));
    const RecordStatistics statistics(record);
    QVERIFY(statistics.answers(wubi).isEmpty());
    QCOMPARE(statistics.allTime(wubi).answers, 0);
    QCOMPARE(statistics.allTime(wubi).medianMs, -1);
    QVERIFY(statistics.radicals(wubi).isEmpty());
    QVERIFY(statistics.confusions(wubi).isEmpty());
    QVERIFY(statistics.daily(wubi, someTime.date().addDays(-1), someTime.date().addDays(1)).isEmpty());
    compareAnswers(statistics.answers(cangjie), kept);
    QCOMPARE(statistics.allTime(cangjie).answers, 2);
    QCOMPARE(statistics.confusions(cangjie).size(), 1);

    // The cleared library records again from nothing.
    const Answer again
        = RecordFixture::answer(QStringLiteral("g王.png"), Answer::Kind::Right, 450, someTime.addSecs(9));
    QVERIFY(record.add(again));
    compareAnswers(statistics.answers(wubi), {again});
    QCOMPARE(statistics.radicals(wubi).size(), 1);
    QCOMPARE(statistics.radicals(wubi).first().attempts, 1);
    QVERIFY(record.clear(QStringLiteral("a library never recorded")));
}

QTEST_GUILESS_MAIN(tst_RecordFile)
#include "tst_recordfile.moc"
