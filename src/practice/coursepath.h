#pragma once

#include "library/coursefile.h"
#include "practice/courseprogress.h"

#include <QString>
#include <QVector>

// What the window 学习路线 shows of a course: each stage with its goal and how
// far the learner is, the stage in force and what comes next, and about how
// many days the stages left need at the learner's own pace.
class CoursePath final
{
public:
    enum class State { Met, InForce, Ahead };

    struct Row
    {
        QString set;
        QString stage; // the set's name as shown
        QString group;
        QString goal;
        QString progress;
        State state = State::Ahead;
    };

    // answersPerDay: the learner's pace over the days practised lately; 0
    // when there is none yet.
    CoursePath(const CourseFile &course, const CourseProgress &progress, int inForce, double answersPerDay);

    const QVector<Row> &rows() const { return m_rows; }
    int inForce() const { return m_inForce; }
    // "正在学：横区，接下来：竖区" and the like.
    QString summary() const;
    // "按你的速度，剩下的阶段大约还要 12 天"; empty without a pace.
    QString daysLeftText() const;
    // The days the stages not met need, rounded up; -1 without a pace.
    int daysLeft() const { return m_daysLeft; }

    // The learner's pace: answers per day practised among these.
    static double paceOf(const QVector<int> &answersOfDays);
    // An item still to learn is answered about this often before its goal
    // holds: once to be seen, then its goal's latest answers.
    static int answersToLearn(const StageGoal &goal) { return 1 + goal.recent; }
    // Days the stages left need at pace: stages already met need none.
    static int daysNeeded(const CourseFile &course, const CourseProgress &progress, double answersPerDay);

private:
    QVector<Row> m_rows;
    int m_inForce = -1;
    int m_daysLeft = -1;
    bool m_allMet = false;
};
