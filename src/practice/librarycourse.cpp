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
    QVector<RadicalStats> stats;
    QVector<TextRun> runs;
    if (record) {
        const RecordStatistics statistics(*record);
        stats = statistics.radicals(libraryName);
        const bool texts = std::any_of(m_file.stages().cbegin(), m_file.stages().cend(),
                                       [](const CourseFile::Stage &stage) {
                                           return stage.group == CourseFile::Group::Texts;
                                       });
        if (texts)
            runs = statistics.textRuns(libraryName);
    }
    return CourseProgress(m_file, CourseProgress::itemsOf(m_file, library), stats, runs);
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
