#include "record/recordwriter.h"

#include "record/reactionhistogram.h"

#include <QSqlError>
#include <QVariant>

#include <algorithm>

namespace {

QSqlQuery prepared(const QSqlDatabase &db, const char *sql)
{
    QSqlQuery query(db);
    query.prepare(QString::fromLatin1(sql));
    return query;
}

int kindCode(Answer::Kind kind)
{
    switch (kind) {
    case Answer::Kind::Right:
        return 0;
    case Answer::Kind::Wrong:
        return 1;
    case Answer::Kind::Skip:
        break;
    }
    return 2;
}

// The characters of an entry "<set>/<entry>", a pair of surrogates being one.
int charactersOfEntry(const QString &item)
{
    return int(item.mid(item.indexOf(QLatin1Char('/')) + 1).toUcs4().size());
}

} // namespace

RecordWriter::RecordWriter(const QSqlDatabase &db)
    : m_db(db)
    , m_findText(prepared(db, "SELECT id FROM text WHERE value = ?"))
    , m_addText(prepared(db, "INSERT INTO text(value) VALUES(?)"))
    , m_findRadical(prepared(db, "SELECT id FROM radical WHERE library = ? AND item = ?"))
    , m_addRadical(prepared(db, "INSERT INTO radical(library, item) VALUES(?, ?)"))
    , m_addAnswer(prepared(db, "INSERT INTO answer(t, radical, practice_set, expected, typed, kind, ms, position,"
                               " blamed, blamed_character) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
    , m_findSchedule(prepared(db, "SELECT attempts, last, recent, recent_count, review_s, review_growth, last_wrong"
                                  " FROM radical WHERE id = ?"))
    , m_countRadical(prepared(db, "UPDATE radical SET attempts = attempts + 1, correct = correct + ?,"
                                  " last = max(coalesce(last, ?), ?),"
                                  " recent = ((recent << 1) | ?) & 65535,"
                                  " recent_count = min(recent_count + 1, 16),"
                                  " recent_ms = CASE WHEN ? < 0 THEN recent_ms WHEN recent_ms < 0 THEN ?"
                                  " ELSE (recent_ms * 7 + ? * 3) / 10 END,"
                                  " review_s = ?, review_growth = ?,"
                                  " last_wrong = CASE WHEN ? THEN last_wrong ELSE max(coalesce(last_wrong, ?), ?) END"
                                  " WHERE id = ?"))
    , m_countDay(prepared(db, "INSERT INTO day(library, day, answers, correct) VALUES(?, ?, 1, ?)"
                              " ON CONFLICT(library, day) DO UPDATE SET answers = answers + 1,"
                              " correct = correct + excluded.correct"))
    , m_countDayEntry(prepared(db, "INSERT INTO day_entry(library, day, completed, clean, timed, timed_characters,"
                                   " timed_ms) VALUES(?, ?, 1, ?, ?, ?, ?)"
                                   " ON CONFLICT(library, day) DO UPDATE SET completed = completed + 1,"
                                   " clean = clean + excluded.clean, timed = timed + excluded.timed,"
                                   " timed_characters = timed_characters + excluded.timed_characters,"
                                   " timed_ms = timed_ms + excluded.timed_ms"))
    , m_countDayMs(prepared(db, "INSERT INTO day_ms(library, day, bucket, n) VALUES(?, ?, ?, 1)"
                                " ON CONFLICT(library, day, bucket) DO UPDATE SET n = n + 1"))
    , m_countRadicalMs(prepared(db, "INSERT INTO radical_ms(radical, bucket, n) VALUES(?, ?, 1)"
                                    " ON CONFLICT(radical, bucket) DO UPDATE SET n = n + 1"))
    // A mix-up names the radical its latest blamed answer knew: a split
    // missing later (its table not found) forgets nothing.
    , m_countConfusion(prepared(db, "INSERT INTO confusion(radical, position, expected, typed, n, blamed,"
                                    " blamed_character) VALUES(?, ?, ?, ?, 1, ?, ?)"
                                    " ON CONFLICT(radical, position, expected, typed) DO UPDATE SET n = n + 1,"
                                    " blamed = coalesce(excluded.blamed, blamed),"
                                    " blamed_character = CASE WHEN excluded.blamed IS NULL THEN blamed_character"
                                    " ELSE excluded.blamed_character END"))
{
}

// Every value is bound at its place right before the statement runs. Values
// bound ahead for a statement that then never ran, because a write before it
// was refused, would stay and shift the values of every later answer.
bool RecordWriter::exec(QSqlQuery &query, std::initializer_list<QVariant> values)
{
    int position = 0;
    for (const QVariant &value : values)
        query.bindValue(position++, value);
    if (query.exec())
        return true;
    m_lastError = query.lastError().text();
    return false;
}

qint64 RecordWriter::textId(const QString &text)
{
    // Null and empty are the same text to the record.
    const QString value = text.isNull() ? QStringLiteral("") : text;
    const auto known = m_texts.constFind(value);
    if (known != m_texts.cend())
        return *known;
    if (!exec(m_findText, {value}))
        return -1;
    qint64 id = -1;
    const bool found = m_findText.next();
    if (found)
        id = m_findText.value(0).toLongLong();
    m_findText.finish();
    if (!found) {
        if (!exec(m_addText, {value}))
            return -1;
        id = m_addText.lastInsertId().toLongLong();
    }
    m_texts.insert(value, id);
    return id;
}

qint64 RecordWriter::radicalId(qint64 library, const QString &item)
{
    const QPair<qint64, QString> key(library, item);
    const auto known = m_radicals.constFind(key);
    if (known != m_radicals.cend())
        return *known;
    // Null and empty are the same item to the record.
    const QString value = item.isNull() ? QStringLiteral("") : item;
    if (!exec(m_findRadical, {library, value}))
        return -1;
    qint64 id = -1;
    const bool found = m_findRadical.next();
    if (found)
        id = m_findRadical.value(0).toLongLong();
    m_findRadical.finish();
    if (!found) {
        if (!exec(m_addRadical, {library, value}))
            return -1;
        id = m_addRadical.lastInsertId().toLongLong();
    }
    m_radicals.insert(key, id);
    return id;
}

bool RecordWriter::insert(const Answer &answer)
{
    if (!answer.when.isValid()) {
        m_lastError = QStringLiteral("answer without a time");
        return false;
    }
    const qint64 library = textId(answer.library);
    const qint64 radical = library < 0 ? -1 : radicalId(library, answer.item);
    const qint64 set = textId(answer.set);
    const qint64 expected = textId(answer.expected);
    const qint64 typed = textId(answer.typed);
    if (radical < 0 || set < 0 || expected < 0 || typed < 0)
        return false;

    // Only a wrong key inside an entry blames a radical, and never an entry.
    qint64 blamed = 0;
    if (answer.kind == Answer::Kind::Wrong && isEntryItem(answer.item) && !answer.blamed.isEmpty()
        && !isEntryItem(answer.blamed)) {
        blamed = radicalId(library, answer.blamed);
        if (blamed < 0)
            return false;
    }
    const QVariant blamedRow = blamed > 0 ? QVariant(blamed) : QVariant();
    const int blamedCharacter = blamed > 0 ? std::max(0, answer.blamedCharacter) : 0;

    const qint64 seconds = answer.when.toSecsSinceEpoch();
    const int ms = answer.reactionMs < 0 ? -1 : answer.reactionMs;
    const int position = std::max(0, answer.position);
    if (!exec(m_addAnswer, {seconds, radical, set, expected, typed, kindCode(answer.kind), ms, position, blamedRow,
                            blamedCharacter}))
        return false;
    if (answer.kind == Answer::Kind::Skip)
        return true;

    const int right = answer.kind == Answer::Kind::Right ? 1 : 0;
    // Medians are of right answers: a wrong key is often a slip, not recall.
    const int timedRight = right ? ms : -1;
    const qint64 day = m_local.date(answer.when).toJulianDay();

    if (!countItem(answer, {library, radical, day, seconds}, ms) || !exec(m_countDay, {library, day, right}))
        return false;
    // The radical's row counts the key as one of its own wrong answers, so
    // the statistics, 薄弱字根 and the map learn from entries too. The day
    // counted the key once already.
    if (blamed > 0 && !countRadical({library, blamed, day, seconds}, 0, -1))
        return false;

    if (timedRight >= 0) {
        const int bucket = ReactionHistogram::bucketOf(timedRight);
        if (!exec(m_countDayMs, {library, day, bucket}) || !exec(m_countRadicalMs, {radical, bucket}))
            return false;
    }
    return right || exec(m_countConfusion, {radical, position, expected, typed, blamedRow, blamedCharacter});
}

bool RecordWriter::countRadical(const Place &place, int right, int timedRight)
{
    ReviewSchedule::State schedule;
    return nextSchedule(place, right != 0, &schedule)
        && exec(m_countRadical, {right, place.seconds, place.seconds, right, timedRight, timedRight, timedRight,
                                 schedule.intervalSecs, schedule.growth, right, place.seconds, place.seconds,
                                 place.radical});
}

// A radical's row counts its answers. An entry's counts whole entries, so only
// the key that completes it changes the row, and the day's entries with it.
bool RecordWriter::countItem(const Answer &answer, const Place &place, int ms)
{
    if (!isEntryItem(answer.item)) {
        const int right = answer.kind == Answer::Kind::Right ? 1 : 0;
        return countRadical(place, right, right ? ms : -1);
    }
    if (answer.kind != Answer::Kind::Right || !answer.completesEntry)
        return true;
    const int clean = answer.entryClean ? 1 : 0;
    const bool timed = answer.entryMs >= 0;
    const int entryMs = timed ? answer.entryMs : -1;
    return countRadical(place, clean, entryMs)
           && exec(m_countDayEntry, {place.library, place.day, clean, timed ? 1 : 0,
                                     timed ? charactersOfEntry(answer.item) : 0, timed ? entryMs : 0});
}

bool RecordWriter::nextSchedule(const Place &place, bool right, ReviewSchedule::State *schedule)
{
    if (!exec(m_findSchedule, {place.radical}))
        return false;
    RadicalStats stats;
    if (m_findSchedule.next()) {
        stats.attempts = m_findSchedule.value(0).toInt();
        const QVariant last = m_findSchedule.value(1);
        if (!last.isNull())
            stats.last = QDateTime::fromSecsSinceEpoch(last.toLongLong(), Qt::UTC);
        stats.recentOutcomes = quint16(m_findSchedule.value(2).toUInt());
        stats.recentCount = m_findSchedule.value(3).toInt();
        stats.intervalSecs = m_findSchedule.value(4).toLongLong();
        stats.reviewGrowth = m_findSchedule.value(5).toDouble();
        const QVariant lastWrong = m_findSchedule.value(6);
        if (!lastWrong.isNull())
            stats.lastWrong = QDateTime::fromSecsSinceEpoch(lastWrong.toLongLong(), Qt::UTC);
    }
    m_findSchedule.finish();
    *schedule = m_schedule.afterAnswer(stats, QDateTime::fromSecsSinceEpoch(place.seconds, Qt::UTC), right);
    return true;
}

bool RecordWriter::finish(bool done, QString *error)
{
    if (done && m_db.commit())
        return true;
    if (done)
        m_lastError = m_db.lastError().text();
    // No statement may hold a read open across the rollback.
    for (QSqlQuery *query : {&m_findText, &m_addText, &m_findRadical, &m_addRadical, &m_addAnswer, &m_countRadical,
                             &m_countDay, &m_countDayEntry, &m_countDayMs, &m_countRadicalMs, &m_countConfusion})
        query->finish();
    m_db.rollback();
    // Ids handed out inside the rolled-back transaction no longer exist.
    m_texts.clear();
    m_radicals.clear();
    if (error)
        *error = m_lastError;
    return false;
}

bool RecordWriter::write(const QVector<Answer> &answers, QString *error)
{
    if (!m_db.transaction()) {
        if (error)
            *error = m_db.lastError().text();
        return false;
    }
    bool done = true;
    for (const Answer &answer : answers) {
        if (!insert(answer)) {
            done = false;
            break;
        }
    }
    return finish(done, error);
}

bool RecordWriter::clear(const QString &library, QString *error)
{
    if (!m_db.transaction()) {
        if (error)
            *error = m_db.lastError().text();
        return false;
    }
    static const char *const statements[] = {
        "DELETE FROM answer WHERE radical IN (SELECT id FROM radical WHERE library = ?)",
        "DELETE FROM radical_ms WHERE radical IN (SELECT id FROM radical WHERE library = ?)",
        "DELETE FROM confusion WHERE radical IN (SELECT id FROM radical WHERE library = ?)",
        "DELETE FROM day_ms WHERE library = ?",
        "DELETE FROM day WHERE library = ?",
        "DELETE FROM day_entry WHERE library = ?",
        "DELETE FROM text_run WHERE library = ?",
        "DELETE FROM radical WHERE library = ?",
    };
    bool done = true;
    QSqlQuery find = prepared(m_db, "SELECT id FROM text WHERE value = ?");
    if (!exec(find, {library}))
        done = false;
    if (done && find.next()) {
        const qint64 id = find.value(0).toLongLong();
        find.finish();
        for (const char *sql : statements) {
            QSqlQuery query = prepared(m_db, sql);
            if (!exec(query, {id})) {
                done = false;
                break;
            }
        }
    }
    find.finish();
    // The library's radicals are gone; their ids may be handed out again.
    const bool cleared = finish(done, error);
    m_radicals.clear();
    return cleared;
}

bool RecordWriter::addTextRun(const TextRun &run, QString *error)
{
    if (!m_db.transaction()) {
        if (error)
            *error = m_db.lastError().text();
        return false;
    }
    QSqlQuery add = prepared(m_db, "INSERT INTO text_run(library, text_name, started, ended, characters, done, total,"
                                   " right_keys, wrong_keys, ms, finished, word_characters, wrong_characters,"
                                   " shortest_keys, shortest_characters)"
                                   " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const qint64 library = textId(run.library);
    const qint64 text = library < 0 ? -1 : textId(run.text);
    const bool done = text >= 0
        && exec(add, {library, text, run.started.toSecsSinceEpoch(), run.ended.toSecsSinceEpoch(), run.characters,
                      run.done, run.total, run.rightKeys, run.wrongKeys, run.ms, run.finished ? 1 : 0,
                      run.wordCharacters, run.wrongCharacters, run.shortestKeys, run.shortestCharacters});
    add.finish();
    return finish(done, error);
}
