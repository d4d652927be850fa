#pragma once

#include "library/coursefile.h"
#include "record/recordtypes.h"

#include <QHash>
#include <QVector>

class RadicalLibrary;

// How far a learner is with each stage of a course, measured from the record
// over the stage's items: what RecordStatistics::radicals says of each item,
// and for the texts their runs. Reads nothing itself; changes nothing.
class CourseProgress final
{
public:
    struct Stage
    {
        int items = 0;
        int seen = 0;        // answered right at least once
        int recentAnswers = 0;
        int recentRight = 0;
        int medianMs = -1;                // radicals: the median of the items' medians
        double charactersPerMinute = -1; // characters, words and texts
        bool begun = false;
        bool met = false;

        double accuracy() const { return recentAnswers > 0 ? double(recentRight) / recentAnswers : 0.0; }
        int seenPercent() const { return items > 0 ? seen * 100 / items : 0; }
    };

    // items: each stage's items, in the course's order (itemsOf of its set;
    // the texts' set names for the 文章 stage).
    CourseProgress(const CourseFile &course, const QVector<QStringList> &items, const QVector<RadicalStats> &stats,
                   const QVector<TextRun> &runs);
    // Reads the items of every stage from library.
    static QVector<QStringList> itemsOf(const CourseFile &course, const RadicalLibrary &library);

    const QVector<Stage> &stages() const { return m_stages; }
    // The first stage whose goal is not met; the count of stages when all are.
    int firstNotMet() const;

private:
    Stage measure(const CourseFile::Stage &stage, const QStringList &items,
                  const QHash<QString, const RadicalStats *> &byItem) const;
    Stage measureTexts(const CourseFile::Stage &stage, const QStringList &texts, const QVector<TextRun> &runs) const;

    QVector<Stage> m_stages;
};
