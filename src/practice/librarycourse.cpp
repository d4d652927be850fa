#include "practice/librarycourse.h"

#include "library/radicallibrary.h"
#include "record/recordstatistics.h"

#include <QSet>

LibraryCourse::LibraryCourse(const RadicalLibrary &library)
{
    if (library.root().isEmpty())
        return;
    const QStringList names = library.setNames();
    const QSet<QString> sets(names.cbegin(), names.cend());
    m_file = CourseFile::read(library.root() + QLatin1Char('/') + CourseFile::fileName,
                              [&sets](const QString &set) { return sets.contains(set); });
}

CourseProgress LibraryCourse::progress(const RadicalLibrary &library, const AnswerRecord *record,
                                       const QString &libraryName) const
{
    if (!record)
        return CourseProgress(m_file, {}, {}, {});
    const RecordStatistics statistics(*record);
    const QVector<RadicalStats> stats = statistics.radicals(libraryName);
    const bool texts = std::any_of(m_file.stages().cbegin(), m_file.stages().cend(),
                                   [](const CourseFile::Stage &stage) { return stage.group == CourseFile::Group::Texts; });
    const QVector<TextRun> runs = texts ? statistics.textRuns(libraryName) : QVector<TextRun>();
    if (!m_itemsRead) {
        m_items = CourseProgress::itemsOf(m_file, library);
        m_itemsRead = true;
    }
    return CourseProgress(m_file, m_items, stats, runs);
}

int LibraryCourse::stageInForce(const CourseProgress &progress, const QString &reached) const
{
    if (m_file.isEmpty())
        return -1;
    const int from = std::max(0, m_file.indexOf(reached));
    const int last = int(m_file.stages().size()) - 1;
    for (int i = from; i <= last; ++i) {
        if (!progress.stages().value(i).met)
            return i;
    }
    return last;
}
