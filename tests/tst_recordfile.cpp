// The record file: what goes in comes back exactly, an old or damaged file
// never stops practice, a newer release's file is left untouched, and a file
// that cannot be written is reported.

#include "recordfixture.h"

#include "record/learnermodel.h"
#include "record/recordschema.h"
#include "record/recordstatistics.h"
#include "record/reviewschedule.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <algorithm>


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

// Runs statements through a connection of its own, as another program would.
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
        QCOMPARE(stored[i].position, added[i].position);
        QCOMPARE(stored[i].blamed, added[i].blamed);
        QCOMPARE(stored[i].blamedCharacter, added[i].blamedCharacter);
    }
}

// Every file in the folder with a hash of its content.
QMap<QString, QByteArray> folderContent(const QString &folder)
{
    QMap<QString, QByteArray> content;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        content.insert(name, QCryptographicHash::hash(readFile(dir.filePath(name)), QCryptographicHash::Sha256));
    return content;
}

// Every row a query gives, each as one line of text.
QStringList rows(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        return {QStringLiteral("failed: ") + sql};
    QStringList lines;
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields << (query.isNull(i) ? QStringLiteral("NULL") : query.value(i).toString());
        lines << fields.join(QLatin1Char('|'));
    }
    return lines;
}

// What a record of the first version holds, as its columns read.
const char *const firstVersionContent[] = {
    "SELECT t, radical, practice_set, expected, typed, kind, ms FROM answer ORDER BY rowid",
    "SELECT id, library, item, attempts, correct, last, recent, recent_count, recent_ms FROM radical ORDER BY id",
    "SELECT * FROM text ORDER BY id",
    "SELECT * FROM day ORDER BY library, day",
    "SELECT * FROM day_ms ORDER BY library, day, bucket",
    "SELECT * FROM radical_ms ORDER BY radical, bucket",
    "SELECT radical, expected, typed, n FROM confusion ORDER BY radical, expected, typed",
};

QStringList firstVersionRows(const QSqlDatabase &db)
{
    QStringList content;
    for (const char *sql : firstVersionContent)
        content << QString::fromLatin1(sql) << rows(db, QString::fromLatin1(sql));
    return content;
}

// What the statistics window shows of one library.
void compareStatistics(const AnswerRecord &record, const AnswerRecord &expected, const QString &library)
{
    const RecordStatistics got(record);
    const RecordStatistics want(expected);
    compareAnswers(got.answers(library), want.answers(library));
    const Totals total = got.allTime(library);
    const Totals wantTotal = want.allTime(library);
    QCOMPARE(total.answers, wantTotal.answers);
    QCOMPARE(total.right, wantTotal.right);
    QCOMPARE(total.medianMs, wantTotal.medianMs);

    const QVector<DayPoint> days = got.daily(library, someTime.date().addDays(-2), someTime.date().addDays(2));
    const QVector<DayPoint> wantDays = want.daily(library, someTime.date().addDays(-2), someTime.date().addDays(2));
    QCOMPARE(days.size(), wantDays.size());
    for (int i = 0; i < days.size(); ++i) {
        QCOMPARE(days[i].day, wantDays[i].day);
        QCOMPARE(days[i].answers, wantDays[i].answers);
        QCOMPARE(days[i].right, wantDays[i].right);
        QCOMPARE(days[i].medianMs, wantDays[i].medianMs);
    }

    const QVector<RadicalStats> radicals = got.radicals(library);
    const QVector<RadicalStats> wantRadicals = want.radicals(library);
    QCOMPARE(radicals.size(), wantRadicals.size());
    for (int i = 0; i < radicals.size(); ++i) {
        QCOMPARE(radicals[i].item, wantRadicals[i].item);
        QCOMPARE(radicals[i].attempts, wantRadicals[i].attempts);
        QCOMPARE(radicals[i].right, wantRadicals[i].right);
        QCOMPARE(radicals[i].medianMs, wantRadicals[i].medianMs);
        QCOMPARE(radicals[i].last, wantRadicals[i].last);
        QCOMPARE(radicals[i].recentOutcomes, wantRadicals[i].recentOutcomes);
        QCOMPARE(radicals[i].recentCount, wantRadicals[i].recentCount);
        QCOMPARE(radicals[i].recentMs, wantRadicals[i].recentMs);
    }

    const QVector<Confusion> confusions = got.confusions(library);
    const QVector<Confusion> wantConfusions = want.confusions(library);
    QCOMPARE(confusions.size(), wantConfusions.size());
    for (int i = 0; i < confusions.size(); ++i) {
        QCOMPARE(confusions[i].item, wantConfusions[i].item);
        QCOMPARE(confusions[i].typed, wantConfusions[i].typed);
        QCOMPARE(confusions[i].count, wantConfusions[i].count);
        QCOMPARE(confusions[i].position, wantConfusions[i].position);
        QCOMPARE(confusions[i].blamed, wantConfusions[i].blamed);
    }

    const EntryTotals entries = got.entriesAllTime(library);
    const EntryTotals wantEntries = want.entriesAllTime(library);
    QCOMPARE(entries.completed, wantEntries.completed);
    QCOMPARE(entries.clean, wantEntries.clean);
    QCOMPARE(entries.timed, wantEntries.timed);
    QCOMPARE(entries.timedCharacters, wantEntries.timedCharacters);
    QCOMPARE(entries.timedMs, wantEntries.timedMs);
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
    void aFirstVersionRecordIsBroughtUpToDate();
    void anOlderRecordKeepsEveryRowAndBlamesNothing_data();
    void anOlderRecordKeepsEveryRowAndBlamesNothing();
    void aThirdVersionRecordKeepsItsIntervals();
    void aSixthVersionRecordKeepsItsTextRuns();
    void aNewerReleasesRecordIsLeftAlone_data();
    void aNewerReleasesRecordIsLeftAlone();
    void anUnwritablePlaceIsReported_data();
    void anUnwritablePlaceIsReported();
    void aFullDiskStopsRecordingUntilThereIsRoom();
    void recordingResumesAfterARefusedWrite_data();
    void recordingResumesAfterARefusedWrite();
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
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("counted"); // the item's row counts it

    QTest::newRow("plain") << "五笔86" << "横区" << "g王.png" << "g" << Answer::Kind::Right << 734 << 0 << true;
    QTest::newRow("quotes") << "It's \"mine\"" << "'; DROP TABLE answer; --" << "q\"引\".png" << "\""
                            << Answer::Kind::Wrong << 1200 << 0 << true;
    QTest::newRow("markup and separators") << "a|b" << "<set> & |" << "x<&>|,.png" << "|" << Answer::Kind::Wrong
                                           << 59999 << 0 << true;
    QTest::newRow("outside the basic plane") << "𠂉库" << "𠂉" << "𠂉𡿨.png" << "𠂉" << Answer::Kind::Wrong << 0 << 0
                                             << true;
    QTest::newRow("a key that types nothing") << "五笔86" << "错字收集" << "f土.png" << "" << Answer::Kind::Wrong
                                              << 950 << 0 << true;
    QTest::newRow("skipped, not timed") << "五笔86" << "上次进度" << "y言.png" << "" << Answer::Kind::Skip << -1 << 0
                                        << false;
    QTest::newRow("line breaks") << "line\nbreak" << "tab\there" << "cr\r.png" << "\r\n" << Answer::Kind::Wrong << 3
                                 << 0 << true;
    // An entry's row counts whole entries: a wrong key or a skip leaves it
    // unanswered, and the key's place in the code is kept with the answer.
    QTest::newRow("an entry's third key wrong") << "五笔86" << "常用字500" << "常用字500/的" << "w"
                                                << Answer::Kind::Wrong << 480 << 2 << false;
    QTest::newRow("an entry skipped after two keys") << "五笔86" << "常用字500" << "常用字500/的" << ""
                                                     << Answer::Kind::Skip << -1 << 2 << false;
}

void tst_RecordFile::answersComeBackExactly()
{
    QFETCH(QString, library);
    QFETCH(QString, set);
    QFETCH(QString, item);
    QFETCH(QString, typed);
    QFETCH(Answer::Kind, kind);
    QFETCH(int, reactionMs);
    QFETCH(int, position);
    QFETCH(bool, counted);

    RecordFixture fixture;
    Answer answer = RecordFixture::answer(item, kind, reactionMs, someTime, typed, library);
    answer.set = set;
    answer.position = position;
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
        QCOMPARE(confusions.first().position, position);
    } else {
        QVERIFY(confusions.isEmpty());
    }
    const QVector<RadicalStats> radicals = statistics.radicals(library);
    QCOMPARE(radicals.size(), counted ? 1 : 0);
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
    // Only our own mark makes a high version a newer Kerudo's.
    QTest::newRow("another program's database, far ahead")
        << QByteArray() << QStringList{"CREATE TABLE notes(body TEXT)", "PRAGMA user_version = 99"} << false;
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

// data/record-v1.sqlite was written by the release before character sets
// (commit b1a4f0d): its src/record built into a small program that opened a
// new record under TZ=UTC and added ten answers through AnswerRecord::add,
// on 2024-05-01 and 02 around 12:00 UTC, of 五笔86 (g王 right, wrong with no
// character; f土 wrong with d twice, right timed and untimed; y言 skipped) and
// 仓颉 (a日 wrong with b, then right).
void tst_RecordFile::aFirstVersionRecordIsBroughtUpToDate()
{
    RecordFixture fixture;
    const QString path = fixture.path();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(QFile::copy(QStringLiteral(RECORD_V1_FIXTURE), path));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));

    QStringList before;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("first"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery version(db);
        QVERIFY(version.exec(QStringLiteral("PRAGMA user_version")) && version.next());
        QCOMPARE(version.value(0).toInt(), 1);
        before = firstVersionRows(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("first"));

    AnswerRecord record;
    QCOMPARE(record.open(path), AnswerRecord::OpenResult::Opened);
    QVERIFY(record.movedAsidePath().isEmpty());
    QCOMPARE(pragma(record, QStringLiteral("user_version")), RecordSchema::currentVersion);
    QCOMPARE(firstVersionRows(record.database()), before);
    // The new columns are a radical's: its only key, the first.
    QCOMPARE(rows(record.database(), QStringLiteral("SELECT DISTINCT position FROM answer")), QStringList{"0"});
    QCOMPARE(rows(record.database(), QStringLiteral("SELECT DISTINCT position FROM confusion")), QStringList{"0"});
    QCOMPARE(rows(record.database(), QStringLiteral("SELECT count(*) FROM day_entry")), QStringList{"0"});
    // No interval yet: 今日复习 estimates one from the answers in a row.
    QCOMPARE(rows(record.database(), QStringLiteral("SELECT DISTINCT review_s FROM radical")), QStringList{"0"});
    QCOMPARE(rows(record.database(), QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});

    // The statistics read as those of the same answers given to this
    // release. The answers fall at noon UTC, on the same local day in
    // every time zone but the farthest.
    AnswerRecord fresh;
    QCOMPARE(fresh.open(fixture.path(QStringLiteral("fresh/record.sqlite"))), AnswerRecord::OpenResult::Opened);
    const RecordStatistics statistics(record);
    for (const QString &library : {QStringLiteral("五笔86"), QStringLiteral("仓颉")}) {
        const QVector<Answer> answers = statistics.answers(library);
        QVERIFY(!answers.isEmpty());
        QVERIFY(fresh.addAll(answers));
        compareStatistics(record, fresh, library);
        QCOMPARE(statistics.entriesAllTime(library).completed, 0);
    }
    QCOMPARE(statistics.answers(QStringLiteral("五笔86")).size(), 8);
    QCOMPARE(statistics.answers(QStringLiteral("仓颉")).size(), 2);

    // It records entries of character sets from now on, and opens as it is.
    Answer entry = RecordFixture::answer(QStringLiteral("常用字500/的"), Answer::Kind::Right, 300, someTime.addDays(2));
    entry.expected = entry.typed = QStringLiteral("y");
    entry.position = 3;
    entry.completesEntry = true;
    entry.entryClean = true;
    entry.entryMs = 1500;
    QVERIFY(record.add(entry));
    QCOMPARE(statistics.entriesAllTime(entry.library).completed, 1);
    AnswerRecord again;
    QCOMPARE(again.open(path), AnswerRecord::OpenResult::Opened);
    QCOMPARE(pragma(again, QStringLiteral("user_version")), RecordSchema::currentVersion);
    QCOMPARE(RecordStatistics(again).answers(entry.library).size(), 9);
}

void tst_RecordFile::anOlderRecordKeepsEveryRowAndBlamesNothing_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("mixUps");

    QTest::newRow("version 1") << QStringLiteral(RECORD_V1_FIXTURE) << 1 << 2;
    QTest::newRow("version 3") << QStringLiteral(RECORD_V3_FIXTURE) << 3 << 3;
}

// Every row of every table reads as before, column by column; the answers
// and mix-ups recorded before splits were known blame no radical, and a
// wrong key blamed now counts as in a new record.
void tst_RecordFile::anOlderRecordKeepsEveryRowAndBlamesNothing()
{
    QFETCH(QString, fixture);
    QFETCH(int, mixUps);
    RecordFixture files;
    const QString path = files.path();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(QFile::copy(fixture, path));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));

    // Each table as "SELECT <its columns then> FROM <table>", with its rows.
    QStringList queries;
    QStringList before;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery version(db);
        QVERIFY(version.exec(QStringLiteral("PRAGMA user_version")) && version.next());
        QTEST(version.value(0).toInt(), "version");
        for (const QString &table : db.tables()) {
            QStringList columns;
            const QSqlRecord fields = db.record(table);
            for (int i = 0; i < fields.count(); ++i)
                columns << fields.fieldName(i);
            queries << QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(columns.join(QLatin1Char(',')), table);
        }
        for (const QString &query : queries)
            before << query << rows(db, query);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("older"));
    QVERIFY(queries.size() >= 7);

    AnswerRecord record;
    QCOMPARE(record.open(path), AnswerRecord::OpenResult::Opened);
    QCOMPARE(pragma(record, QStringLiteral("user_version")), RecordSchema::currentVersion);
    QStringList after;
    for (const QString &query : queries)
        after << query << rows(record.database(), query);
    QCOMPARE(after, before);
    QCOMPARE(rows(record.database(), QStringLiteral("SELECT count(*) FROM answer WHERE blamed IS NOT NULL"
                                                    " OR blamed_character <> 0")),
             QStringList{"0"});
    QCOMPARE(rows(record.database(), QStringLiteral("SELECT count(*) FROM confusion WHERE blamed IS NOT NULL"
                                                    " OR blamed_character <> 0")),
             QStringList{"0"});
    QCOMPARE(rows(record.database(), QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    const RecordStatistics statistics(record);
    const QVector<Confusion> confusions = statistics.confusions(QStringLiteral("五笔86"));
    QCOMPARE(confusions.size(), mixUps);
    for (const Confusion &confusion : confusions)
        QVERIFY2(confusion.blamed.isEmpty(), qPrintable(confusion.item));

    // 首's second key, wrong again now that its split is known.
    const QVector<RadicalStats> radicalsBefore = statistics.radicals(QStringLiteral("五笔86"));
    Answer key = RecordFixture::answer(QStringLiteral("常用字500/首"), Answer::Kind::Wrong, 700, someTime.addYears(2),
                                       QStringLiteral("r"));
    key.expected = QStringLiteral("t");
    key.position = 1;
    key.blamed = QStringLiteral("d丆.png");
    QVERIFY(record.add(key));
    const QVector<RadicalStats> radicalsAfter = statistics.radicals(QStringLiteral("五笔86"));
    const auto rowOf = [](const QVector<RadicalStats> &rows, const QString &item) {
        const auto found = std::find_if(rows.cbegin(), rows.cend(), [&](const RadicalStats &row) { return row.item == item; });
        return found == rows.cend() ? RadicalStats() : *found;
    };
    const RadicalStats was = rowOf(radicalsBefore, QStringLiteral("d丆.png"));
    const RadicalStats is = rowOf(radicalsAfter, QStringLiteral("d丆.png"));
    QCOMPARE(is.attempts, was.attempts + 1);
    QCOMPARE(is.right, was.right);
    QCOMPARE(statistics.answers(QStringLiteral("五笔86")).last().blamed, QStringLiteral("d丆.png"));
}

// A record of version 3 kept each item's interval but neither its growth
// nor its last wrong answer: its intervals go on as they were, and the new
// fields start empty until the next answer.
void tst_RecordFile::aThirdVersionRecordKeepsItsIntervals()
{
    RecordFixture fixture;
    const QString path = fixture.path();
    {
        AnswerRecord record;
        QCOMPARE(record.open(path), AnswerRecord::OpenResult::Opened);
        QVERIFY(record.add(RecordFixture::answer(QStringLiteral("g王.png"), Answer::Kind::Right, 700, someTime)));
        QVERIFY(record.add(RecordFixture::answer(QStringLiteral("f土.png"), Answer::Kind::Wrong, 700, someTime)));
    }
    // As the release before wrote it: a first right answer waited 20
    // minutes, a wrong one 5.
    makeDatabase(path, {"ALTER TABLE radical DROP COLUMN review_growth", "ALTER TABLE radical DROP COLUMN last_wrong",
                        "ALTER TABLE answer DROP COLUMN blamed", "ALTER TABLE answer DROP COLUMN blamed_character",
                        "ALTER TABLE confusion DROP COLUMN blamed", "ALTER TABLE confusion DROP COLUMN blamed_character",
                        "DROP TABLE text_run",
                        "UPDATE radical SET review_s = CASE WHEN correct > 0 THEN 1200 ELSE 300 END",
                        "PRAGMA user_version = 3"});

    AnswerRecord record;
    QCOMPARE(record.open(path), AnswerRecord::OpenResult::Opened);
    QCOMPARE(pragma(record, QStringLiteral("user_version")), RecordSchema::currentVersion);
    const QString columns = QStringLiteral("SELECT item || ' ' || review_s || ' ' || round(review_growth, 3) || ' '"
                                           " || coalesce(last_wrong, '-') FROM radical ORDER BY item");
    QCOMPARE(rows(record.database(), columns), (QStringList{"f土.png 300 0.0 -", "g王.png 1200 0.0 -"}));
    QCOMPARE(rows(record.database(), QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});

    const auto any = [](const QString &) { return true; };
    const auto dueAt = [&](int minutes) {
        return ReviewSchedule().choose({}, RecordStatistics(record).radicals(QStringLiteral("五笔86")), any,
                                       someTime.addSecs(60 * minutes));
    };
    QCOMPARE(dueAt(4), QStringList{});
    QCOMPARE(dueAt(5), QStringList{"f土.png"});
    QCOMPARE(dueAt(20), (QStringList{"f土.png", "g王.png"}));

    // Answered again a day later, each gets a growth and f土 its wrong answer.
    const QDateTime later = someTime.addDays(1);
    QVERIFY(record.add(RecordFixture::answer(QStringLiteral("g王.png"), Answer::Kind::Right, 700, later)));
    QVERIFY(record.add(RecordFixture::answer(QStringLiteral("f土.png"), Answer::Kind::Wrong, 700, later)));
    // A day, the growth 1.2 × 0.5 but at least 1.1 after a forgotten
    // review; 1.2 days, 1.2 × 1.05 after a recalled one.
    QCOMPARE(rows(record.database(), columns),
             (QStringList{QStringLiteral("f土.png 86400 1.1 %1").arg(later.toSecsSinceEpoch()),
                          QStringLiteral("g王.png 103680 1.26 -")}));
}

// A record of version 6 kept its runs through texts without the figures
// typists count: the runs stay as they were, the new figures read 0 (not
// known), and a run kept now keeps them.
void tst_RecordFile::aSixthVersionRecordKeepsItsTextRuns()
{
    RecordFixture fixture;
    const QString path = fixture.path();
    TextRun run;
    run.started = someTime;
    run.ended = someTime.addSecs(60);
    run.library = QStringLiteral("五笔86");
    run.text = QStringLiteral("静夜思.text");
    run.characters = 20;
    run.done = 20;
    run.total = 20;
    run.rightKeys = 55;
    run.wrongKeys = 5;
    run.ms = 50000;
    run.finished = true;
    {
        AnswerRecord record;
        QCOMPARE(record.open(path), AnswerRecord::OpenResult::Opened);
        QVERIFY(record.addTextRun(run));
    }
    makeDatabase(path, {"ALTER TABLE text_run DROP COLUMN word_characters",
                        "ALTER TABLE text_run DROP COLUMN wrong_characters",
                        "ALTER TABLE text_run DROP COLUMN shortest_keys",
                        "ALTER TABLE text_run DROP COLUMN shortest_characters", "PRAGMA user_version = 6"});

    AnswerRecord record;
    QCOMPARE(record.open(path), AnswerRecord::OpenResult::Opened);
    QCOMPARE(pragma(record, QStringLiteral("user_version")), RecordSchema::currentVersion);
    QCOMPARE(rows(record.database(), QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    TextRun now = run;
    now.started = someTime.addDays(1);
    now.ended = now.started.addSecs(60);
    now.wordCharacters = 8;
    now.wrongCharacters = 3;
    now.shortestKeys = 46;
    now.shortestCharacters = 20;
    QVERIFY(record.addTextRun(now));
    const QVector<TextRun> runs = RecordStatistics(record).textRuns(QStringLiteral("五笔86"));
    QCOMPARE(runs.size(), 2);
    const auto figures = [](const TextRun &each) {
        return QStringList{each.text, QString::number(each.characters), QString::number(each.rightKeys),
                           QString::number(each.wrongKeys), QString::number(each.ms), QString::number(each.finished),
                           QString::number(each.wordCharacters), QString::number(each.wrongCharacters),
                           QString::number(each.shortestKeys), QString::number(each.shortestCharacters)}
            .join(QLatin1Char(' '));
    };
    QCOMPARE(figures(runs.at(0)), QStringLiteral("静夜思.text 20 55 5 50000 1 0 0 0 0"));
    QCOMPARE(figures(runs.at(1)), QStringLiteral("静夜思.text 20 55 5 50000 1 8 3 46 20"));
    QCOMPARE(runs.at(0).started, run.started);
}

void tst_RecordFile::aNewerReleasesRecordIsLeftAlone_data()
{
    QTest::addColumn<bool>("startFromOurs");      // a record of this release, else a bare database
    QTest::addColumn<QStringList>("statements"); // what the newer release did to it
    QTest::addColumn<bool>("killed");            // before its write-ahead log went back into the file

    const QString ourMark = QStringLiteral("PRAGMA application_id = %1").arg(RecordSchema::applicationId);
    const QString nextVersion = QStringLiteral("PRAGMA user_version = %1").arg(RecordSchema::currentVersion + 1);
    QTest::newRow("one version on") << true << QStringList{nextVersion} << false;
    QTest::newRow("far ahead, with a table of its own")
        << true << QStringList{"CREATE TABLE lesson(name TEXT)", "PRAGMA user_version = 99"} << false;
    QTest::newRow("none of our tables")
        << false << QStringList{"CREATE TABLE answer(t INTEGER)", ourMark, "PRAGMA user_version = 99"} << false;
    QTest::newRow("killed, the new version only in its log")
        << true << QStringList{"CREATE TABLE lesson(name TEXT)", nextVersion} << true;
}

// An older Kerudo practises without recording rather than fork the history
// the learner keeps on in the newer one.
void tst_RecordFile::aNewerReleasesRecordIsLeftAlone()
{
    QFETCH(bool, startFromOurs);
    QFETCH(QStringList, statements);
    QFETCH(bool, killed);

    RecordFixture fixture;
    QString path = fixture.path();
    const Answer answer = RecordFixture::answer(QStringLiteral("g王.png"), Answer::Kind::Right, 640, someTime);
    if (startFromOurs) {
        AnswerRecord record;
        QCOMPARE(record.open(path), AnswerRecord::OpenResult::Opened);
        QVERIFY(record.add(answer));
    }
    if (!killed) {
        makeDatabase(path, statements);
    } else {
        // Copied while the newer release has the file open: what a killed one leaves behind.
        const QString copy = fixture.path(QStringLiteral("killed/record.sqlite"));
        QDir().mkpath(QFileInfo(copy).absolutePath());
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            for (const QString &statement : statements)
                QVERIFY2(query.exec(statement), qPrintable(statement));
            for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
                if (QFile::exists(path + suffix))
                    QVERIFY(QFile::copy(path + suffix, copy + suffix));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("newer"));
        QVERIFY(QFileInfo(copy + QStringLiteral("-wal")).size() > 0);
        path = copy;
    }

    const QString folder = QFileInfo(path).absolutePath();
    const QMap<QString, QByteArray> before = folderContent(folder);
    // The -shm file is SQLite's index of the log, which any reader may rebuild.
    const auto compareFolder = [&before](const QMap<QString, QByteArray> &now) {
        QCOMPARE(now.keys(), before.keys());
        for (auto file = before.cbegin(); file != before.cend(); ++file) {
            if (!file.key().endsWith(QStringLiteral("-shm")))
                QVERIFY2(now.value(file.key()) == file.value(), qPrintable(file.key()));
        }
    };
    {
        AnswerRecord record;
        QSignalSpy added(&record, &AnswerRecord::answerAdded);
        QVERIFY(added.isValid());
        QCOMPARE(record.open(path), AnswerRecord::OpenResult::FromNewerRelease);
        QVERIFY(!record.isRecording());
        QVERIFY(record.movedAsidePath().isEmpty());
        QVERIFY2(record.problem().contains(QStringLiteral("更新版本")), qPrintable(record.problem()));
        QVERIFY2(record.problem().contains(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
            qPrintable(record.problem()));

        const Answer later = RecordFixture::answer(QStringLiteral("f土.png"), Answer::Kind::Wrong, 900,
            someTime.addDays(1), QStringLiteral("g"));
        QVERIFY(!record.add(later));
        QVERIFY(!record.addAll({later, answer}));
        QVERIFY(!record.clear(answer.library));
        QCOMPARE(added.size(), 0);
        QVERIFY(!record.isRecording());

        // The readers get nothing from a record they cannot understand, and do not stumble.
        const RecordStatistics statistics(record);
        QVERIFY(statistics.answers(answer.library).isEmpty());
        QCOMPARE(statistics.allTime(answer.library).answers, 0);
        QVERIFY(statistics.radicals(answer.library).isEmpty());
        QVERIFY(statistics.confusions(answer.library).isEmpty());
        QString error;
        QVERIFY(!statistics.exportCsv(answer.library, fixture.path(QStringLiteral("export.csv")), &error));
        QVERIFY(!error.isEmpty());
        const QStringList items{QStringLiteral("g王.png"), QStringLiteral("f土.png")};
        QCOMPARE(LearnerModel().weakSet(record, answer.library, items, someTime), items);
        compareFolder(folderContent(folder));
    }
    compareFolder(folderContent(folder));

    // Every start says the same until the newer release is back.
    AnswerRecord again;
    QCOMPARE(again.open(path), AnswerRecord::OpenResult::FromNewerRelease);
    QVERIFY(!again.isRecording());
}

namespace {

// Whether a file could be written at path: in its folder when it does not exist.
bool canWrite(const QString &path)
{
    if (QFileInfo::exists(path)) {
        QFile file(path);
        return file.open(QIODevice::ReadWrite);
    }
    QFile probe(QFileInfo(path).absolutePath() + QStringLiteral("/probe"));
    const bool written = probe.open(QIODevice::WriteOnly);
    probe.remove();
    return written;
}

} // namespace

void tst_RecordFile::anUnwritablePlaceIsReported_data()
{
    QTest::addColumn<QString>("place"); // relative to the fixture, or absolute
    QTest::addColumn<bool>("needsPermissions");

    QTest::newRow("CONFIG is a file") << "CONFIG/record.sqlite" << false;
    QTest::newRow("a folder that cannot be made") << "CONFIG/deeper/record.sqlite" << false;
    QTest::newRow("a read-only folder") << "readonly/record.sqlite" << true;
    QTest::newRow("a read-only file") << "readonlyfile/record.sqlite" << true;
}

void tst_RecordFile::anUnwritablePlaceIsReported()
{
    QFETCH(QString, place);
    QFETCH(bool, needsPermissions);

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
    // Root on Linux, and Windows for a folder, write whatever the permissions say.
    if (needsPermissions && canWrite(path))
        QSKIP("permissions do not stop this user here");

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

void tst_RecordFile::recordingResumesAfterARefusedWrite_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<Answer::Kind>("kind"); // of the refused answer, so that it reaches the table
    QTest::addColumn<QString>("item");

    const QString king = QStringLiteral("g王.png");
    QTest::newRow("the answers") << "answer" << Answer::Kind::Wrong << king;
    QTest::newRow("a radical's totals") << "radical" << Answer::Kind::Right << king;
    QTest::newRow("the day's counts") << "day" << Answer::Kind::Right << king;
    QTest::newRow("the day's reaction times") << "day_ms" << Answer::Kind::Right << king;
    QTest::newRow("a radical's reaction times") << "radical_ms" << Answer::Kind::Right << king;
    QTest::newRow("the confusions") << "confusion" << Answer::Kind::Wrong << king;
    QTest::newRow("the strings") << "text" << Answer::Kind::Wrong << king;
    QTest::newRow("an entry's totals") << "radical" << Answer::Kind::Right << "常用字500/的";
    QTest::newRow("the day's entries") << "day_entry" << Answer::Kind::Right << "常用字500/的";
}

// A trigger put in by another connection refuses the writes to one table, as a
// locked or damaged page would, until it is dropped again. Whichever write of
// an answer is refused, the answers after it are recorded as if the refused
// one had never been given.
void tst_RecordFile::recordingResumesAfterARefusedWrite()
{
    QFETCH(QString, table);
    QFETCH(Answer::Kind, kind);
    QFETCH(QString, item);

    const auto lastKeyOf = [](const QString &entry, int ms, const QDateTime &when) {
        Answer answer = RecordFixture::answer(entry, Answer::Kind::Right, ms, when, QStringLiteral("y"));
        answer.expected = answer.typed;
        answer.position = 3;
        answer.completesEntry = true;
        answer.entryClean = true;
        answer.entryMs = 4 * ms;
        return answer;
    };
    const QString king = QStringLiteral("g王.png");
    // The entry comes first, so that the refused one updates rows that exist.
    const QVector<Answer> kept{
        lastKeyOf(QStringLiteral("常用字500/的"), 400, someTime.addSecs(-5)),
        RecordFixture::answer(king, Answer::Kind::Right, 600, someTime),
        RecordFixture::answer(king, Answer::Kind::Right, 450, someTime.addSecs(20)),
        RecordFixture::answer(king, Answer::Kind::Wrong, 800, someTime.addSecs(30), QStringLiteral("f")),
        RecordFixture::answer(QStringLiteral("f土.png"), Answer::Kind::Right, 500, someTime.addSecs(40)),
    };
    // A key never typed before, so that even the strings have a row to refuse.
    const Answer refused = item.contains(QLatin1Char('/'))
        ? lastKeyOf(item, 700, someTime.addSecs(10))
        : RecordFixture::answer(item, kind, 700, someTime.addSecs(10),
              kind == Answer::Kind::Wrong ? QStringLiteral("新") : QString());

    RecordFixture fixture;
    AnswerRecord record;
    QCOMPARE(record.open(fixture.path()), AnswerRecord::OpenResult::Opened);
    QVERIFY(record.add(kept.first()));
    const QString refuse
        = QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    makeDatabase(fixture.path(),
        {refuse.arg(QStringLiteral("INSERT"), table), refuse.arg(QStringLiteral("UPDATE"), table)});

    QSignalSpy added(&record, &AnswerRecord::answerAdded);
    QVERIFY(added.isValid());
    QVERIFY(!record.add(refused));
    QVERIFY(!record.isRecording());
    QVERIFY(!record.problem().isEmpty());
    QCOMPARE(added.size(), 0);

    makeDatabase(fixture.path(), {"DROP TRIGGER refuse_INSERT", "DROP TRIGGER refuse_UPDATE"});
    for (int i = 1; i < kept.size(); ++i)
        QVERIFY2(record.add(kept[i]), qPrintable(QStringLiteral("answer %1 after the refused one").arg(i)));
    QVERIFY(record.isRecording());
    QVERIFY(record.problem().isEmpty());
    QCOMPARE(added.size(), kept.size() - 1);

    AnswerRecord unharmed;
    QCOMPARE(unharmed.open(fixture.path(QStringLiteral("unharmed/record.sqlite"))), AnswerRecord::OpenResult::Opened);
    QVERIFY(unharmed.addAll(kept));
    compareStatistics(record, unharmed, kept.first().library);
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
