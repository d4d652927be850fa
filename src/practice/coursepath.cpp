/*
 * Turns a course and its measured progress into the rows, summary and estimate the learner reads.
 * The constructor builds each row by pairing a stage with the measurement at the same index, then
 * works out the days left once; the summary and the days text only read what it stored. Texts get
 * wording of their own, because their goal and progress count finished texts and not items seen.
 */
#include "practice/coursepath.h"

#include "library/shownnames.h"

#include <QCoreApplication>

#include <cmath>

namespace {

QString goalText(const CourseFile::Stage &stage)
{
    const StageGoal &goal = stage.goal;
    const QString seen = QCoreApplication::translate("CoursePath", "%1% 见过").arg(goal.seenPercent);
    const QString accuracy = QCoreApplication::translate("CoursePath", "最近 %1 次正确率 %2%").arg(goal.recent).arg(goal.accuracyPercent);
    // Radicals are judged by reaction time, where lower is better; the other groups by characters
    // per minute, where higher is better.
    const QString speed = stage.group == CourseFile::Group::Radicals
        ? QCoreApplication::translate("CoursePath", "反应 ≤ %1 毫秒").arg(goal.medianMs)
        : QCoreApplication::translate("CoursePath", "≥ %1 字/分").arg(goal.charactersPerMinute);
    if (stage.group == CourseFile::Group::Texts)
        return QCoreApplication::translate("CoursePath", "打完一篇，%1，%2").arg(accuracy, speed);
    // The parts go in with a single arg call, so a percent sign inside one of them is not taken
    // for a place marker.
    return QCoreApplication::translate("CoursePath", "%1，%2，%3").arg(seen, accuracy, speed);
}

QString progressText(const CourseFile::Stage &stage, const CourseProgress::Stage &measured)
{
    if (!measured.begun)
        return QCoreApplication::translate("CoursePath", "还没开始");
    const QString accuracy = QCoreApplication::translate("CoursePath", "正确率 %1%").arg(qRound(measured.accuracy() * 100));
    // A stage of texts without a timed run has a speed of -1, which is shown as 0.
    if (stage.group == CourseFile::Group::Texts)
        return QCoreApplication::translate("CoursePath", "打完 %1 篇，%2，%3 字/分")
            .arg(measured.seen)
            .arg(accuracy)
            .arg(qRound(std::max(0.0, measured.charactersPerMinute)));
    const QString seen = QCoreApplication::translate("CoursePath", "见过 %1/%2").arg(measured.seen).arg(measured.items);
    const QString speed = stage.group == CourseFile::Group::Radicals
        ? (measured.medianMs > 0 ? QCoreApplication::translate("CoursePath", "反应 %1 毫秒").arg(measured.medianMs) : QCoreApplication::translate("CoursePath", "未计时"))
        : (measured.charactersPerMinute > 0 ? QCoreApplication::translate("CoursePath", "%1 字/分").arg(qRound(measured.charactersPerMinute))
                                            : QCoreApplication::translate("CoursePath", "未计时"));
    return QCoreApplication::translate("CoursePath", "%1，%2，%3").arg(seen, accuracy, speed);
}

// Keys assumed for one run of a text when the days left are estimated.
constexpr int kKeysOfARun = 300;

} // namespace

// A course without stages does not count as met, although firstNotMet() gives 0 there and would
// pass the comparison.
CoursePath::CoursePath(const CourseFile &course, const CourseProgress &progress, int inForce, double answersPerDay)
    : m_inForce(inForce)
    , m_allMet(!course.isEmpty() && progress.firstNotMet() >= course.stages().size())
{
    for (int i = 0; i < course.stages().size(); ++i) {
        const CourseFile::Stage &stage = course.stages().at(i);
        const CourseProgress::Stage measured = progress.stages().value(i);
        Row row;
        row.set = stage.set;
        row.stage = stage.group == CourseFile::Group::Texts ? CourseFile::shownGroup(stage.set)
                                                            : ShownNames::set(stage.set);
        row.group = CourseFile::shownGroup(CourseFile::groupName(stage.group));
        row.goal = goalText(stage);
        row.progress = progressText(stage, measured);
        // The stage in force is shown as such even when its goal is already met.
        row.state = i == inForce ? State::InForce : measured.met ? State::Met : State::Ahead;
        m_rows.append(row);
    }
    m_daysLeft = daysNeeded(course, progress, answersPerDay);
}

QString CoursePath::summary() const
{
    // Guards the row access below; an index of -1 means no stage is in force.
    if (m_inForce < 0 || m_inForce >= m_rows.size())
        return QCoreApplication::translate("CoursePath", "这个字根库没有学习路线。");
    const Row &now = m_rows.at(m_inForce);
    if (m_allMet)
        return QCoreApplication::translate("CoursePath", "全部阶段的目标都达到了。");
    if (m_inForce + 1 < m_rows.size())
        return QCoreApplication::translate("CoursePath", "正在学：%1，接下来：%2").arg(now.stage, m_rows.at(m_inForce + 1).stage);
    return QCoreApplication::translate("CoursePath", "正在学：%1，这是最后一个阶段").arg(now.stage);
}

QString CoursePath::daysLeftText() const
{
    if (m_daysLeft < 0)
        return QCoreApplication::translate("CoursePath", "练上一天，这里就会按你的速度估计还要多少天。");
    return QCoreApplication::translate("CoursePath", "按你的速度，剩下的阶段大约还要 %n 天", nullptr, m_daysLeft);
}

// Days without answers are left out of the average: 0, 120 and 80 answers give 200 / 2 = 100 a
// day, not 67.
double CoursePath::paceOf(const QVector<int> &answersOfDays)
{
    qint64 answers = 0;
    int days = 0;
    for (const int day : answersOfDays) {
        if (day > 0) {
            answers += day;
            ++days;
        }
    }
    return days > 0 ? double(answers) / days : 0.0;
}

// With 20 items, 15 of them seen, and a goal of the latest 10 answers, a stage needs 5 * 11 = 55
// answers. At 100 a day that rounds up to 1 day. When each stage is met the result is 0, which
// differs from the -1 for no pace.
int CoursePath::daysNeeded(const CourseFile &course, const CourseProgress &progress, double answersPerDay)
{
    if (answersPerDay <= 0)
        return -1;
    double answers = 0;
    for (int i = 0; i < course.stages().size(); ++i) {
        const CourseProgress::Stage measured = progress.stages().value(i);
        if (measured.met)
            continue;
        // A stage with all items seen but its goal still missed counts as one item left, so it
        // never adds nothing.
        const CourseFile::Stage &stage = course.stages().at(i);
        // A text's run takes a few hundred keys; the goal asks for a few runs.
        const int left = stage.group == CourseFile::Group::Texts
            ? stage.goal.recent * kKeysOfARun
            : std::max(1, measured.items - measured.seen) * answersToLearn(stage.goal);
        answers += left;
    }
    return int(std::ceil(answers / answersPerDay));
}
