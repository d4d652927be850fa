#include "record/recordstatistics.h"

#include "record/answerrecord.h"
#include "record/recordexport.h"
#include "record/reactionhistogram.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>


namespace {

using Histogram = QVector<QPair<int, qint64>>;

QSqlQuery run(const QSqlDatabase &db, const char *sql, const QVariantList &values)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!db.isOpen() || !query.prepare(QString::fromLatin1(sql)))
        return query;
    for (const QVariant &value : values)
        query.addBindValue(value);
    query.exec();
    return query;
}

// The histograms of the statements below come ordered by bucket.
Histogram histogram(QSqlQuery &&query)
{
    Histogram counts;
    while (query.next())
        counts.append({query.value(0).toInt(), query.value(1).toLongLong()});
    return counts;
}

Totals totals(const QSqlDatabase &db, const QVariantList &where, const char *countSql, const char *msSql)
{
    Totals result;
    QSqlQuery count = run(db, countSql, where);
    if (count.next()) {
        result.answers = count.value(0).toInt();
        result.right = count.value(1).toInt();
    }
    result.medianMs = ReactionHistogram::median(histogram(run(db, msSql, where)));
    return result;
}

EntryTotals entryTotals(const QSqlDatabase &db, const QVariantList &where, const char *sql)
{
    EntryTotals result;
    QSqlQuery query = run(db, sql, where);
    if (query.next()) {
        result.completed = query.value(0).toInt();
        result.clean = query.value(1).toInt();
        result.timed = query.value(2).toInt();
        result.timedCharacters = query.value(3).toLongLong();
        result.timedMs = query.value(4).toLongLong();
    }
    return result;
}

Answer::Kind kindOf(int code)
{
    switch (code) {
    case 0:
        return Answer::Kind::Right;
    case 1:
        return Answer::Kind::Wrong;
    default:
        return Answer::Kind::Skip;
    }
}

} // namespace

RecordStatistics::RecordStatistics(const AnswerRecord &record)
    : m_record(record)
{
}

Totals RecordStatistics::today(const QString &library, const QDate &today) const
{
    return totals(m_record.database(), {library, today.toJulianDay()},
        "SELECT answers, correct FROM day JOIN text ON text.id = day.library"
        " WHERE text.value = ? AND day.day = ?",
        "SELECT bucket, n FROM day_ms JOIN text ON text.id = day_ms.library"
        " WHERE text.value = ? AND day_ms.day = ? ORDER BY bucket");
}

Totals RecordStatistics::allTime(const QString &library) const
{
    return totals(m_record.database(), {library},
        "SELECT total(answers), total(correct) FROM day JOIN text ON text.id = day.library"
        " WHERE text.value = ?",
        "SELECT bucket, sum(n) FROM radical_ms JOIN radical ON radical.id = radical_ms.radical"
        " JOIN text ON text.id = radical.library WHERE text.value = ? GROUP BY bucket ORDER BY bucket");
}

EntryTotals RecordStatistics::entriesToday(const QString &library, const QDate &today) const
{
    return entryTotals(m_record.database(), {library, today.toJulianDay()},
        "SELECT completed, clean, timed, timed_characters, timed_ms FROM day_entry"
        " JOIN text ON text.id = day_entry.library WHERE text.value = ? AND day_entry.day = ?");
}

EntryTotals RecordStatistics::entriesAllTime(const QString &library) const
{
    // total() gives 0.0 rather than NULL for a library without entries.
    return entryTotals(m_record.database(), {library},
        "SELECT total(completed), total(clean), total(timed), total(timed_characters), total(timed_ms)"
        " FROM day_entry JOIN text ON text.id = day_entry.library WHERE text.value = ?");
}

int RecordStatistics::streakDays(const QString &library, const QDate &today) const
{
    QSqlQuery days = run(m_record.database(),
        "SELECT day FROM day JOIN text ON text.id = day.library"
        " WHERE text.value = ? AND day.day <= ? ORDER BY day.day DESC",
        {library, today.toJulianDay()});
    if (!days.next())
        return 0;
    qint64 expected = days.value(0).toLongLong();
    // Before the first answer of the day, yesterday's run still counts.
    if (expected < today.toJulianDay() - 1)
        return 0;
    int streak = 0;
    do {
        if (days.value(0).toLongLong() != expected)
            break;
        ++streak;
        --expected;
    } while (days.next());
    return streak;
}

QVector<DayPoint> RecordStatistics::daily(const QString &library, const QDate &from, const QDate &to) const
{
    const QSqlDatabase db = m_record.database();
    const QVariantList where{library, from.toJulianDay(), to.toJulianDay()};
    QVector<DayPoint> points;
    QHash<qint64, int> indexOfDay;
    QSqlQuery days = run(db,
        "SELECT day.day, answers, correct FROM day JOIN text ON text.id = day.library"
        " WHERE text.value = ? AND day.day BETWEEN ? AND ? ORDER BY day.day",
        where);
    while (days.next()) {
        DayPoint point;
        const qint64 day = days.value(0).toLongLong();
        point.day = QDate::fromJulianDay(day);
        point.answers = days.value(1).toInt();
        point.right = days.value(2).toInt();
        indexOfDay.insert(day, int(points.size()));
        points.append(point);
    }

    QSqlQuery buckets = run(db,
        "SELECT day_ms.day, bucket, n FROM day_ms JOIN text ON text.id = day_ms.library"
        " WHERE text.value = ? AND day_ms.day BETWEEN ? AND ? ORDER BY day_ms.day, bucket",
        where);
    Histogram counts;
    qint64 current = 0;
    const auto flush = [&] {
        const auto index = indexOfDay.constFind(current);
        if (!counts.isEmpty() && index != indexOfDay.cend())
            points[*index].medianMs = ReactionHistogram::median(counts);
        counts.clear();
    };
    while (buckets.next()) {
        const qint64 day = buckets.value(0).toLongLong();
        if (day != current)
            flush();
        current = day;
        counts.append({buckets.value(1).toInt(), buckets.value(2).toLongLong()});
    }
    flush();
    return points;
}

QVector<RadicalStats> RecordStatistics::radicals(const QString &library) const
{
    const QSqlDatabase db = m_record.database();
    QVector<RadicalStats> result;
    QHash<qint64, int> indexOfRadical;
    QSqlQuery radicals = run(db,
        "SELECT radical.id, item, attempts, correct, last, recent, recent_count, recent_ms, review_s,"
        " review_growth, last_wrong"
        " FROM radical JOIN text ON text.id = radical.library"
        " WHERE text.value = ? AND attempts > 0 ORDER BY item",
        {library});
    while (radicals.next()) {
        RadicalStats stats;
        stats.item = radicals.value(1).toString();
        stats.attempts = radicals.value(2).toInt();
        stats.right = radicals.value(3).toInt();
        stats.last = QDateTime::fromSecsSinceEpoch(radicals.value(4).toLongLong(), Qt::UTC);
        stats.recentOutcomes = quint16(radicals.value(5).toUInt());
        stats.recentCount = radicals.value(6).toInt();
        stats.recentMs = radicals.value(7).toInt();
        stats.intervalSecs = radicals.value(8).toLongLong();
        stats.reviewGrowth = radicals.value(9).toDouble();
        if (!radicals.value(10).isNull())
            stats.lastWrong = QDateTime::fromSecsSinceEpoch(radicals.value(10).toLongLong(), Qt::UTC);
        indexOfRadical.insert(radicals.value(0).toLongLong(), int(result.size()));
        result.append(stats);
    }

    QSqlQuery buckets = run(db,
        "SELECT radical_ms.radical, bucket, n FROM radical_ms"
        " JOIN radical ON radical.id = radical_ms.radical"
        " JOIN text ON text.id = radical.library"
        " WHERE text.value = ? ORDER BY radical_ms.radical, bucket",
        {library});
    Histogram counts;
    qint64 current = -1;
    const auto flush = [&] {
        const auto index = indexOfRadical.constFind(current);
        if (!counts.isEmpty() && index != indexOfRadical.cend())
            result[*index].medianMs = ReactionHistogram::median(counts);
        counts.clear();
    };
    while (buckets.next()) {
        const qint64 radical = buckets.value(0).toLongLong();
        if (radical != current)
            flush();
        current = radical;
        counts.append({buckets.value(1).toInt(), buckets.value(2).toLongLong()});
    }
    flush();
    return result;
}

QVector<Confusion> RecordStatistics::confusions(const QString &library) const
{
    QVector<Confusion> result;
    QSqlQuery query = run(m_record.database(),
        "SELECT radical.item, expected.value, typed.value, sum(confusion.n) AS count, confusion.position,"
        " max(blame.item), max(confusion.blamed_character)"
        " FROM confusion JOIN radical ON radical.id = confusion.radical"
        " JOIN text AS lib ON lib.id = radical.library"
        " LEFT JOIN radical AS blame ON blame.id = confusion.blamed"
        " JOIN text AS expected ON expected.id = confusion.expected"
        " JOIN text AS typed ON typed.id = confusion.typed"
        " WHERE lib.value = ?"
        " GROUP BY radical.item, confusion.position, expected.value, typed.value"
        " ORDER BY count DESC, radical.item, confusion.position, typed.value",
        {library});
    while (query.next())
        result.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                       query.value(3).toInt(), query.value(4).toInt(), query.value(5).toString(),
                       query.value(6).toInt()});
    return result;
}

bool RecordStatistics::forEachAnswer(
    const QString &library, const std::function<void(const Answer &)> &take, QString *error) const
{
    QSqlQuery query = run(m_record.database(),
        "SELECT answer.t, practice_set.value, radical.item, expected.value, typed.value,"
        " answer.kind, answer.ms, answer.position, blame.item, answer.blamed_character"
        " FROM answer JOIN radical ON radical.id = answer.radical"
        " LEFT JOIN radical AS blame ON blame.id = answer.blamed"
        " JOIN text AS lib ON lib.id = radical.library"
        " JOIN text AS practice_set ON practice_set.id = answer.practice_set"
        " JOIN text AS expected ON expected.id = answer.expected"
        " JOIN text AS typed ON typed.id = answer.typed"
        " WHERE lib.value = ? ORDER BY answer.rowid",
        {library});
    if (!m_record.database().isOpen()) {
        if (error)
            *error = QCoreApplication::translate("RecordStatistics", "练习记录无法读取。");
        return false;
    }
    Answer answer;
    answer.library = library;
    while (query.next()) {
        answer.when = QDateTime::fromSecsSinceEpoch(query.value(0).toLongLong(), Qt::UTC);
        answer.set = query.value(1).toString();
        answer.item = query.value(2).toString();
        answer.expected = query.value(3).toString();
        answer.typed = query.value(4).toString();
        answer.kind = kindOf(query.value(5).toInt());
        answer.reactionMs = query.value(6).toInt();
        answer.position = query.value(7).toInt();
        answer.blamed = query.value(8).toString();
        answer.blamedCharacter = query.value(9).toInt();
        take(answer);
    }
    if (!query.lastError().isValid())
        return true;
    if (error)
        *error = query.lastError().text();
    return false;
}

QVector<Answer> RecordStatistics::answers(const QString &library) const
{
    QVector<Answer> result;
    forEachAnswer(
        library, [&result](const Answer &answer) { result.append(answer); }, nullptr);
    return result;
}

bool RecordStatistics::exportCsv(const QString &library, const QString &path, QString *error) const
{
    RecordExport exporter(m_record, library);
    if (exporter.writeTo(path, m_record.database()) == RecordExport::Outcome::Written)
        return true;
    if (error)
        *error = exporter.error();
    return false;
}

QVector<TextRun> RecordStatistics::textRuns(const QString &library) const
{
    QVector<TextRun> runs;
    QSqlQuery query(m_record.database());
    query.prepare(QStringLiteral(
        "SELECT name.value, r.started, r.ended, r.characters, r.done, r.total, r.right_keys, r.wrong_keys, r.ms,"
        " r.finished, r.word_characters, r.wrong_characters, r.shortest_keys, r.shortest_characters FROM text_run r JOIN text lib ON lib.id = r.library JOIN text name ON name.id = r.text_name"
        " WHERE lib.value = ? ORDER BY r.ended, r.rowid"));
    query.addBindValue(library);
    if (!query.exec())
        return runs;
    while (query.next()) {
        TextRun run;
        run.library = library;
        run.text = query.value(0).toString();
        run.started = QDateTime::fromSecsSinceEpoch(query.value(1).toLongLong(), Qt::UTC);
        run.ended = QDateTime::fromSecsSinceEpoch(query.value(2).toLongLong(), Qt::UTC);
        run.characters = query.value(3).toInt();
        run.done = query.value(4).toInt();
        run.total = query.value(5).toInt();
        run.rightKeys = query.value(6).toInt();
        run.wrongKeys = query.value(7).toInt();
        run.ms = query.value(8).toLongLong();
        run.finished = query.value(9).toBool();
        run.wordCharacters = query.value(10).toInt();
        run.wrongCharacters = query.value(11).toInt();
        run.shortestKeys = query.value(12).toInt();
        run.shortestCharacters = query.value(13).toInt();
        runs.append(run);
    }
    return runs;
}
