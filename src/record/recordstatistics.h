#pragma once

#include "record/recordtypes.h"

#include <QVector>

#include <functional>

class AnswerRecord;

// The questions the statistics window asks of the record. Everything is read
// from tables kept up to date with every answer, so the cost does not grow
// with the number of answers. Days are local calendar days; skips are not
// answers. Reaction medians are over timed right answers and come from a
// histogram: exact to 10 ms below 2 s and to 100 ms up to 60 s (the middle
// of the bucket is returned).
class RecordStatistics final
{
public:
    explicit RecordStatistics(const AnswerRecord &record);

    Totals today(const QString &library, const QDate &today) const;
    Totals allTime(const QString &library) const;
    // Whole entries of character sets; nothing for a library of radicals.
    EntryTotals entriesToday(const QString &library, const QDate &today) const;
    EntryTotals entriesAllTime(const QString &library) const;
    // Days practised in a row, ending today or, before today's first answer, yesterday.
    int streakDays(const QString &library, const QDate &today) const;
    // One point per day practised, ascending.
    QVector<DayPoint> daily(const QString &library, const QDate &from, const QDate &to) const;
    // Every radical answered at least once (skips aside), by item name; an
    // entry of a character set once it was completed.
    QVector<RadicalStats> radicals(const QString &library) const;
    // Wrong answers grouped by item, key of its code and typed text, most
    // frequent first.
    QVector<Confusion> confusions(const QString &library) const;
    // The library's answers as CSV, on the record's own connection and the
    // caller's thread (RecordExport says what the file holds).
    bool exportCsv(const QString &library, const QString &path, QString *error) const;
    // The runs through texts of library, oldest first; times are whole seconds.
    QVector<TextRun> textRuns(const QString &library) const;
    // Every answer of library as recorded, oldest first; times are whole seconds.
    QVector<Answer> answers(const QString &library) const;

private:
    // Calls take for each answer of library, oldest first; false on a failed read.
    bool forEachAnswer(const QString &library, const std::function<void(const Answer &)> &take,
                       QString *error) const;

    const AnswerRecord &m_record;
};
