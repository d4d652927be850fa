#include "statistics/textprogress.h"

#include "record/localoffsets.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <utility>

namespace TextProgress {

QVector<TextDayPoint> daily(const QVector<TextRun> &runs, const QString &library, const QDate &from,
                            const QDate &to)
{
    // Days as the answers' days are kept: the local date of the moment.
    LocalOffsets local;
    QMap<QDate, TextDayPoint> days;
    for (const TextRun &run : runs) {
        if (run.library != library || !run.ended.isValid())
            continue;
        const QDate day = local.date(run.ended);
        if (day < from || day > to)
            continue;
        TextDayPoint &point = days[day];
        point.day = day;
        ++point.runs;
        // Characters typed while the clock was stopped have no time to
        // divide by; counting them would flatter the speed.
        if (run.ms > 0) {
            point.characters += run.characters;
            point.ms += run.ms;
            point.timedKeys += run.rightKeys + run.wrongKeys;
        }
        point.rightKeys += run.rightKeys;
        point.wrongKeys += run.wrongKeys;
        point.typedCharacters += run.characters;
        // 理论码长 is of the way from where the run began to its end: a run
        // left half-way counts the whole way, so only finished runs tell it.
        if (run.shortestCharacters > 0 && run.finished) {
            point.shortestKeys += run.shortestKeys;
            point.shortestCharacters += run.shortestCharacters;
        }
    }
    QVector<TextDayPoint> points;
    points.reserve(days.size());
    for (const TextDayPoint &point : std::as_const(days))
        points.append(point);
    return points;
}

QVector<TextProgressRow> texts(const QVector<TextRun> &runs, const QString &library)
{
    QVector<TextProgressRow> rows;
    QHash<QString, int> rowOfText;
    // The newest run each figure was taken from, so the order runs come in
    // does not matter.
    QVector<QDateTime> latestTimed;
    QVector<QDateTime> latestWithKeys;
    for (const TextRun &run : runs) {
        if (run.library != library)
            continue;
        auto found = rowOfText.constFind(run.text);
        if (found == rowOfText.cend()) {
            found = rowOfText.insert(run.text, int(rows.size()));
            TextProgressRow row;
            row.text = run.text;
            rows.append(row);
            latestTimed.append(QDateTime());
            latestWithKeys.append(QDateTime());
        }
        const int index = *found;
        TextProgressRow &row = rows[index];
        ++row.runs;
        if (run.finished)
            ++row.finished;
        if (!row.last.isValid() || run.ended >= row.last)
            row.last = run.ended;
        if (run.ms > 0) {
            const double perMinute = run.charactersPerMinute();
            row.bestPerMinute = std::max(row.bestPerMinute, perMinute);
            if (!latestTimed.at(index).isValid() || run.ended >= latestTimed.at(index)) {
                latestTimed[index] = run.ended;
                row.latestPerMinute = perMinute;
            }
        }
        if (run.rightKeys + run.wrongKeys > 0
            && (!latestWithKeys.at(index).isValid() || run.ended >= latestWithKeys.at(index))) {
            latestWithKeys[index] = run.ended;
            row.latestAccuracy = run.accuracy();
        }
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TextProgressRow &a, const TextProgressRow &b) { return a.last > b.last; });
    return rows;
}

} // namespace TextProgress
