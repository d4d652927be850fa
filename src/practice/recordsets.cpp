#include "practice/recordsets.h"

#include "library/itemname.h"
#include "library/radicallibrary.h"
#include "record/answerrecord.h"
#include "record/learnermodel.h"
#include "record/recordstatistics.h"
#include "record/reviewschedule.h"

#include <QSet>

RecordSets::RecordSets(const AnswerRecord &record, const RadicalLibrary &library, QString libraryName,
                       QDateTime now)
    : m_record(record), m_library(library), m_libraryName(std::move(libraryName)), m_now(std::move(now))
{
}

QStringList RecordSets::review() const
{
    return chooseReview(nullptr);
}

QStringList RecordSets::review(const QStringList &newcomersFrom) const
{
    return chooseReview(&newcomersFrom);
}

QStringList RecordSets::chooseReview(const QStringList *newcomersFrom) const
{
    const ReviewSchedule schedule;
    const QVector<RadicalStats> stats = RecordStatistics(m_record).radicals(m_libraryName);
    QSet<QString> answered;
    for (const RadicalStats &row : stats) {
        if (row.attempts > 0)
            answered.insert(row.item);
    }
    // Only the next few newcomers are looked for, so large sets are not
    // listed every round.
    QStringList newcomers;
    const int wanted = schedule.parameters().newBatch;
    const auto collect = [&](const QStringList &items) {
        for (const QString &item : items) {
            if (newcomers.size() >= wanted)
                return;
            if (!answered.contains(item))
                newcomers << item;
        }
    };
    const QStringList radicals = m_library.itemsOf(RadicalLibrary::allRadicals);
    collect(m_begun);
    if (newcomersFrom) {
        collect(*newcomersFrom);
    } else {
        collect(radicals);
        for (const QString &set : m_library.setNames()) {
            if (newcomers.size() < wanted && m_library.isCharacterSet(set))
                collect(m_library.itemsOf(set));
        }
    }
    return schedule.choose(newcomers, stats, membership(radicals), m_now);
}

int RecordSets::dueToday() const
{
    return ReviewSchedule().dueCount(RecordStatistics(m_record).radicals(m_libraryName),
                                     membership(m_library.itemsOf(RadicalLibrary::allRadicals)),
                                     ReviewSchedule::endOfDay(m_now.toLocalTime().date()));
}

QStringList RecordSets::weakRadicals() const
{
    return LearnerModel().weakSet(m_record, m_libraryName, m_library.itemsOf(RadicalLibrary::allRadicals), m_now);
}

QStringList RecordSets::weakEntries() const
{
    const auto stillInLibrary = [this](const QString &item) { return m_library.entryOf(item) != nullptr; };
    return LearnerModel().weakEntries(m_record, m_libraryName, stillInLibrary, m_now);
}

std::function<bool(const QString &)> RecordSets::membership(const QStringList &radicals) const
{
    return [library = &m_library, radicals = QSet<QString>(radicals.cbegin(), radicals.cend())](const QString &item) {
        return ItemName::isEntry(item) ? library->entryOf(item) != nullptr : radicals.contains(item);
    };
}
