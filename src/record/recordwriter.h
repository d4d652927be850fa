#pragma once

#include "record/localoffsets.h"
#include "record/reviewschedule.h"
#include "record/recordtypes.h"

#include <QHash>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <QVector>

#include <initializer_list>

// The record's writes: one prepared statement per kind of write, and the ids
// of strings and radicals remembered so a usual answer costs no look-up.
class RecordWriter final
{
public:
    explicit RecordWriter(const QSqlDatabase &db);
    Q_DISABLE_COPY(RecordWriter)

    // All answers or none. The error is SQLite's own message.
    bool write(const QVector<Answer> &answers, QString *error);
    bool clear(const QString &library, QString *error);
    bool addTextRun(const TextRun &run, QString *error);

private:
    bool insert(const Answer &answer);
    // Where an answer's counts go: the ids of its library and radical row,
    // its local day and its time.
    struct Place
    {
        qint64 library;
        qint64 radical;
        qint64 day;
        qint64 seconds;
    };
    bool countItem(const Answer &answer, const Place &place, int ms);
    // One answer in the row of place.radical; timedRight is -1 unless it was right and timed.
    bool countRadical(const Place &place, int right, int timedRight);
    // The item's review schedule after this answer; false when its row
    // cannot be read.
    bool nextSchedule(const Place &place, bool right, ReviewSchedule::State *schedule);
    qint64 textId(const QString &text);
    qint64 radicalId(qint64 library, const QString &item);
    bool exec(QSqlQuery &query, std::initializer_list<QVariant> values);
    bool finish(bool done, QString *error);

    QSqlDatabase m_db;
    QSqlQuery m_findText;
    QSqlQuery m_addText;
    QSqlQuery m_findRadical;
    QSqlQuery m_addRadical;
    QSqlQuery m_addAnswer;
    QSqlQuery m_findSchedule;
    QSqlQuery m_countRadical;
    QSqlQuery m_countDay;
    QSqlQuery m_countDayEntry;
    QSqlQuery m_countDayMs;
    QSqlQuery m_countRadicalMs;
    QSqlQuery m_countConfusion;
    QString m_lastError;
    LocalOffsets m_local;
    ReviewSchedule m_schedule;
    QHash<QString, qint64> m_texts;
    QHash<QPair<qint64, QString>, qint64> m_radicals;
};
