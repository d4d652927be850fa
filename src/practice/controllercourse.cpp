#include "practice/practicecontroller.h"

// The course of the library in force: reading it, where the learner is on
// it, the chooser in its order, 今日复习's newcomers from the stage in force,
// and the stage met now and then after an answer.

#include "library/itemname.h"
#include "library/programsets.h"
#include "practice/recordsets.h"
#include "record/answerrecord.h"
#include "record/recordstatistics.h"

namespace {

// Measuring reads the record's table of items: often enough that a met goal
// is told within a short while, seldom enough to cost nothing.
constexpr int kAnswersBetweenChecks = 20;
// The pace is the learner's of late: a month of days.
constexpr int kPaceDays = 30;

} // namespace

void PracticeController::enterCourse()
{
    m_course = LibraryCourse(m_library);
    m_verses = m_library.root().isEmpty()
        ? VerseFile()
        : VerseFile::read(m_library.root() + QLatin1Char('/') + VerseFile::fileName);
    m_answersSinceCourseCheck = 0;
    LibraryProgress &progress = m_settings.progress;
    if (!m_course.isEmpty() && progress.isUntouched())
        progress.practisedSet = m_course.file().stages().constFirst().set;
}

QString PracticeController::takeCourseProblems()
{
    if (m_course.file().problems().isEmpty() || m_toldCourses.contains(m_libraryName))
        return {};
    m_toldCourses.insert(m_libraryName);
    return m_course.file().problemText();
}

CourseProgress PracticeController::courseProgress()
{
    return m_course.progress(m_library, m_recordOpened ? record() : nullptr, m_libraryName);
}

int PracticeController::stageInForce(const CourseProgress &progress) const
{
    return m_course.stageInForce(progress, m_settings.progress.courseStage);
}

CoursePath PracticeController::coursePath()
{
    const CourseProgress progress = courseProgress();
    QVector<int> days;
    if (m_recordOpened) {
        const QDate today = m_now().toLocalTime().date();
        for (const DayPoint &day : RecordStatistics(*record()).daily(m_libraryName, today.addDays(-kPaceDays), today))
            days.append(day.answers);
    }
    return CoursePath(m_course.file(), progress, stageInForce(progress), CoursePath::paceOf(days));
}

QVector<CourseChooser::Entry> PracticeController::chooserEntries()
{
    const QStringList names = m_library.setNames();
    const auto isText = [this](const QString &set) { return m_library.isText(set); };
    if (m_course.isEmpty())
        return CourseChooser::entries(names, isText, m_course.file(), {}, -1);
    const CourseProgress progress = courseProgress();
    QVector<bool> met;
    for (const CourseProgress::Stage &stage : progress.stages())
        met.append(stage.met);
    return CourseChooser::entries(names, isText, m_course.file(), met, stageInForce(progress));
}

void PracticeController::reachStage(const QString &set)
{
    const CourseFile &file = m_course.file();
    const int chosen = file.indexOf(set);
    if (chosen > file.indexOf(m_settings.progress.courseStage))
        m_settings.progress.courseStage = set;
}

QStringList PracticeController::reviewItems()
{
    if (m_course.isEmpty())
        return recordSets().review();
    const CourseProgress progress = m_course.progress(m_library, record(), m_libraryName);
    const int inForce = stageInForce(progress);
    const CourseFile::Stage &stage = m_course.file().stages().at(inForce);
    const QStringList newcomers =
        stage.group == CourseFile::Group::Texts ? QStringList() : m_library.itemsOf(stage.set);
    return recordSets().review(newcomers);
}

void PracticeController::checkCourse()
{
    if (m_course.isEmpty() || ++m_answersSinceCourseCheck < kAnswersBetweenChecks)
        return;
    m_answersSinceCourseCheck = 0;
    const CourseProgress progress = courseProgress();
    const int inForce = stageInForce(progress);
    const QVector<CourseFile::Stage> &stages = m_course.file().stages();
    const int reached = std::max(0, m_course.file().indexOf(m_settings.progress.courseStage));
    // The stage in force moved past the one reached: the goals between are met.
    if (inForce <= reached)
        return;
    const QString met = stages.at(inForce - 1).set;
    const QString next = stages.at(inForce).set;
    m_settings.progress.courseStage = next;
    saveSettings();
    emit courseStageMet(met, next);
}

QString PracticeController::verseShown() const
{
    if (!hintShows() || m_verses.isEmpty() || m_text)
        return {};
    const QString item = m_session.item();
    if (item.isEmpty() || ItemName::isEntry(item))
        return {};
    return m_verses.shownVerse(ItemName::codeOf(item));
}
