#pragma once

#include "record/recordtypes.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

// One local calendar day on which texts were typed: the runs of that day
// added up. A run counts on the day it ended.
struct TextDayPoint
{
    QDate day;
    int runs = 0;
    qint64 characters = 0; // typed while timed
    qint64 ms = 0;
    int rightKeys = 0;
    int wrongKeys = 0;
    qint64 timedKeys = 0;      // the keys of the runs that were timed
    qint64 typedCharacters = 0; // all characters typed, timed or not
    // Of the runs that know their shortest way (record version 7 on).
    qint64 shortestKeys = 0;
    qint64 shortestCharacters = 0;

    // -1 when nothing was timed.
    double charactersPerMinute() const { return ms > 0 ? characters * 60000.0 / double(ms) : -1.0; }
    // 击键: keys a second of the timed runs; -1 when nothing was timed.
    double keysPerSecond() const { return ms > 0 ? timedKeys * 1000.0 / double(ms) : -1.0; }
    // 码长: keys a character typed; -1 when nothing was typed.
    double codeLength() const
    {
        return typedCharacters > 0 ? double(rightKeys + wrongKeys) / double(typedCharacters) : -1.0;
    }
    // 理论码长 of the day's runs; -1 when none knows it.
    double shortestCodeLength() const
    {
        return shortestCharacters > 0 ? double(shortestKeys) / double(shortestCharacters) : -1.0;
    }
    bool hasKeys() const { return rightKeys + wrongKeys > 0; }
    double accuracy() const { return hasKeys() ? double(rightKeys) / double(rightKeys + wrongKeys) : 0.0; }
};

// How one text has gone: its runs, and the figures of the best and the
// newest ones.
struct TextProgressRow
{
    QString text; // its set name, "静夜思.text"
    int runs = 0;
    int finished = 0;
    double bestPerMinute = -1.0;   // of the fastest timed run; -1 when none was timed
    double latestPerMinute = -1.0; // of the newest timed run
    double latestAccuracy = -1.0;  // of the newest run with keys pressed; -1 when none
    QDateTime last;                // UTC: the newest run's end
};

// Runs through texts, as the record keeps them, turned into what the
// statistics window draws and lists. Runs of other libraries count nowhere.
namespace TextProgress {

// One point per local day within from..to on which a run of library ended,
// ascending.
QVector<TextDayPoint> daily(const QVector<TextRun> &runs, const QString &library, const QDate &from,
                            const QDate &to);

// One row per text of library that was run through, the latest typed first.
QVector<TextProgressRow> texts(const QVector<TextRun> &runs, const QString &library);

} // namespace TextProgress
