#include "record/recordschema.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace RecordSchema {
namespace {

// Answers take about 25 bytes each: strings live once in "text", the time is
// whole seconds, kind 0 (right) takes no byte at all. Every question the
// statistics ask is answered from the small tables below "answer", which add()
// keeps up to date in the same transaction.
const char *const version1[] = {
    "CREATE TABLE text(id INTEGER PRIMARY KEY, value TEXT NOT NULL UNIQUE)",
    // One row per radical of a library, with its running totals.
    "CREATE TABLE radical("
    " id INTEGER PRIMARY KEY,"
    " library INTEGER NOT NULL,"
    " item TEXT NOT NULL,"
    " attempts INTEGER NOT NULL DEFAULT 0,"
    " correct INTEGER NOT NULL DEFAULT 0,"
    " last INTEGER,"                                // seconds since 1970, UTC
    " recent INTEGER NOT NULL DEFAULT 0,"           // last 16 outcomes, bit 0 newest, 1 = right
    " recent_count INTEGER NOT NULL DEFAULT 0,"
    " recent_ms INTEGER NOT NULL DEFAULT -1,"       // moving average of timed right answers
    " UNIQUE(library, item))",
    "CREATE TABLE answer("
    " t INTEGER NOT NULL,"                          // seconds since 1970, UTC
    " radical INTEGER NOT NULL,"
    " practice_set INTEGER NOT NULL,"
    " expected INTEGER NOT NULL,"
    " typed INTEGER NOT NULL,"
    " kind INTEGER NOT NULL,"                       // 0 right, 1 wrong, 2 skipped
    " ms INTEGER NOT NULL)",                        // -1 when not timed
    // Per local day (Julian day number) of a library.
    "CREATE TABLE day(library INTEGER, day INTEGER, answers INTEGER NOT NULL, correct INTEGER NOT NULL,"
    " PRIMARY KEY(library, day)) WITHOUT ROWID",
    // Reaction-time histograms of timed right answers, per day and per radical.
    "CREATE TABLE day_ms(library INTEGER, day INTEGER, bucket INTEGER, n INTEGER NOT NULL,"
    " PRIMARY KEY(library, day, bucket)) WITHOUT ROWID",
    "CREATE TABLE radical_ms(radical INTEGER, bucket INTEGER, n INTEGER NOT NULL,"
    " PRIMARY KEY(radical, bucket)) WITHOUT ROWID",
    "CREATE TABLE confusion(radical INTEGER, expected INTEGER, typed INTEGER, n INTEGER NOT NULL,"
    " PRIMARY KEY(radical, expected, typed)) WITHOUT ROWID",
};

// Character sets: an entry is typed by a code of several keys, each judged
// on its own. The radical row of an entry counts whole entries.
const char *const version2[] = {
    // Adding a column with a constant default rewrites no row, however many
    // answers there are; a radical's key is always the first.
    "ALTER TABLE answer ADD COLUMN position INTEGER NOT NULL DEFAULT 0",
    // Which key of an entry's code was missed: the same key may stand twice
    // in a code. The key is part of the primary key, so the table is rebuilt;
    // it holds one row per mix-up, not per answer.
    "CREATE TABLE confusion_v2(radical INTEGER, position INTEGER, expected INTEGER, typed INTEGER,"
    " n INTEGER NOT NULL, PRIMARY KEY(radical, position, expected, typed)) WITHOUT ROWID",
    "INSERT INTO confusion_v2(radical, position, expected, typed, n)"
    " SELECT radical, 0, expected, typed, n FROM confusion",
    "DROP TABLE confusion",
    "ALTER TABLE confusion_v2 RENAME TO confusion",
    // Completed entries per local day of a library: those typed without a
    // wrong key, and the characters and typing time of the timed ones.
    "CREATE TABLE day_entry(library INTEGER, day INTEGER, completed INTEGER NOT NULL, clean INTEGER NOT NULL,"
    " timed INTEGER NOT NULL, timed_characters INTEGER NOT NULL, timed_ms INTEGER NOT NULL,"
    " PRIMARY KEY(library, day)) WITHOUT ROWID",
};

// When each item comes back for review (ReviewSchedule): its interval in
// seconds, 0 for rows written before, which the schedule estimates.
const char *const version3[] = {
    "ALTER TABLE radical ADD COLUMN review_s INTEGER NOT NULL DEFAULT 0",
};

// Which radical a wrong key inside an entry counts against: the radical
// row it was counted in and, for a word, which character that radical is
// from. NULL in the answers and mix-ups recorded before, which stay as they were.
const char *const version4Blame[] = {
    "ALTER TABLE answer ADD COLUMN blamed INTEGER",
    "ALTER TABLE answer ADD COLUMN blamed_character INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE confusion ADD COLUMN blamed INTEGER",
    "ALTER TABLE confusion ADD COLUMN blamed_character INTEGER NOT NULL DEFAULT 0",
};

// Texts: the figures of every run through a text, kept whole, as the keys
// of a text go into "answer" like those of a character set.
const char *const version5TextRuns[] = {
    "CREATE TABLE text_run("
    " library INTEGER NOT NULL,"                    // ids in "text"
    " text_name INTEGER NOT NULL,"
    " started INTEGER NOT NULL,"                    // seconds since 1970, UTC
    " ended INTEGER NOT NULL,"
    " characters INTEGER NOT NULL,"
    " done INTEGER NOT NULL,"
    " total INTEGER NOT NULL,"
    " right_keys INTEGER NOT NULL,"
    " wrong_keys INTEGER NOT NULL,"
    " ms INTEGER NOT NULL,"
    " finished INTEGER NOT NULL)",
    "CREATE INDEX text_run_by_library ON text_run(library, ended)",
};

// Each item's own pace of review and the time of its last wrong answer
// (ReviewSchedule). Rows written before read growth 0, which the schedule
// takes as its first growth, and no wrong answer.
const char *const version6ReviewPace[] = {
    "ALTER TABLE radical ADD COLUMN review_growth REAL NOT NULL DEFAULT 0",
    "ALTER TABLE radical ADD COLUMN last_wrong INTEGER",
};

// The figures typists count of a run through a text: the characters typed
// as words and those that took a wrong key, and the fewest keys and their
// characters by the shortest way from where the run began. Runs kept
// before read 0, which the statistics take as not known.
const char *const version7TextRunFigures[] = {
    "ALTER TABLE text_run ADD COLUMN word_characters INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE text_run ADD COLUMN wrong_characters INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE text_run ADD COLUMN shortest_keys INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE text_run ADD COLUMN shortest_characters INTEGER NOT NULL DEFAULT 0",
};

bool run(QSqlDatabase &db, const char *const *statements, size_t count)
{
    QSqlQuery query(db);
    for (size_t i = 0; i < count; ++i) {
        if (!query.exec(QString::fromLatin1(statements[i])))
            return false;
    }
    return true;
}

bool toVersion1(QSqlDatabase &db)
{
    return run(db, version1, std::size(version1))
        && QSqlQuery(db).exec(QStringLiteral("PRAGMA application_id = %1").arg(applicationId));
}

bool toVersion2(QSqlDatabase &db)
{
    return run(db, version2, std::size(version2));
}

bool toVersion3(QSqlDatabase &db)
{
    return run(db, version3, std::size(version3));
}

bool toVersion4Blame(QSqlDatabase &db)
{
    return run(db, version4Blame, std::size(version4Blame));
}

bool toVersion5TextRuns(QSqlDatabase &db)
{
    return run(db, version5TextRuns, std::size(version5TextRuns));
}

bool toVersion6ReviewPace(QSqlDatabase &db)
{
    return run(db, version6ReviewPace, std::size(version6ReviewPace));
}

bool toVersion7TextRunFigures(QSqlDatabase &db)
{
    return run(db, version7TextRunFigures, std::size(version7TextRunFigures));
}

// steps[n] takes a record from version n to n + 1.
using Step = bool (*)(QSqlDatabase &);
const Step steps[] = {toVersion1,         toVersion2,           toVersion3,
                      toVersion4Blame,    toVersion5TextRuns,   toVersion6ReviewPace,
                      toVersion7TextRunFigures};
static_assert(std::size(steps) == currentVersion, "one step per version");

// The tables a record of version holds; empty for version 0.
QStringList tablesOfVersion(int version)
{
    QStringList tables;
    if (version >= 1) {
        tables << QStringLiteral("answer") << QStringLiteral("confusion") << QStringLiteral("day")
               << QStringLiteral("day_ms") << QStringLiteral("radical") << QStringLiteral("radical_ms")
               << QStringLiteral("text");
    }
    if (version >= 2)
        tables << QStringLiteral("day_entry");
    if (version >= 5)
        tables << QStringLiteral("text_run");
    return tables;
}

bool hasTables(const QStringList &found, const QStringList &wanted)
{
    const QSet<QString> tables(found.cbegin(), found.cend());
    return std::all_of(wanted.cbegin(), wanted.cend(), [&tables](const QString &table) { return tables.contains(table); });
}

struct Pragmas
{
    bool read = false;
    QString error;
    int version = 0;
    int applicationId = 0;
    QStringList tables;
};

Pragmas readPragmas(QSqlDatabase &db)
{
    Pragmas pragmas;
    QSqlQuery query(db);
    auto value = [&](const QString &sql, int *out) {
        if (!query.exec(sql) || !query.next()) {
            pragmas.error = query.lastError().nativeErrorCode();
            return false;
        }
        *out = query.value(0).toInt();
        return true;
    };
    if (!value(QStringLiteral("PRAGMA user_version"), &pragmas.version)
        || !value(QStringLiteral("PRAGMA application_id"), &pragmas.applicationId))
        return pragmas;
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))) {
        pragmas.error = query.lastError().nativeErrorCode();
        return pragmas;
    }
    while (query.next())
        pragmas.tables << query.value(0).toString();
    pragmas.read = true;
    return pragmas;
}

bool newer(const Pragmas &found)
{
    return found.read && found.applicationId == applicationId && found.version > currentVersion;
}

} // namespace

bool isDamage(const QString &nativeErrorCode)
{
    bool number = false;
    const int code = nativeErrorCode.toInt(&number) & 0xff;
    constexpr int sqliteCorrupt = 11;
    constexpr int sqliteNotADatabase = 26;
    return number && (code == sqliteCorrupt || code == sqliteNotADatabase);
}

Outcome prepare(QSqlDatabase &db)
{
    const Pragmas found = readPragmas(db);
    if (!found.read)
        return isDamage(found.error) ? Outcome::Foreign : Outcome::Failed;
    if (newer(found))
        return Outcome::Newer;
    if (found.version == 0) {
        // A new, empty file; anything else in it belongs to another program.
        if (!found.tables.isEmpty() || found.applicationId != 0)
            return Outcome::Foreign;
    } else if (found.applicationId != applicationId || !hasTables(found.tables, tablesOfVersion(found.version))) {
        // Another program's, or ours by its marks but missing tables that no
        // step could bring up to date.
        return Outcome::Foreign;
    }

    if (found.version < currentVersion) {
        if (!db.transaction())
            return Outcome::Failed;
        bool done = true;
        for (int version = found.version; done && version < currentVersion; ++version)
            done = steps[version](db);
        done = done && QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = %1").arg(currentVersion));
        if (!done || !db.commit()) {
            db.rollback();
            return Outcome::Failed;
        }
    }
    return Outcome::Ready;
}

bool isFromNewerRelease(QSqlDatabase &db)
{
    return newer(readPragmas(db));
}

} // namespace RecordSchema
