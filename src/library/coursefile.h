#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QIODevice;

// What a stage asks before it counts as learnt. Every number has a default a
// learner finds fair (README: "The course"); a course file may set its own.
struct StageGoal
{
    // Of the stage's items, the share answered right at least once.
    int seenPercent = 100;
    // Right answers among each item's latest `recent` answers, pooled, once
    // the items were answered recent / 2 times each on average.
    int accuracyPercent = 90;
    int recent = 8;
    // Radicals: the median reaction time of the stage's items at most this.
    int medianMs = 1200;
    // Characters, words and texts: typed at least this many a minute.
    int charactersPerMinute = 30;
};

// A course: the stages of one library in the order they are taught, each a
// set of the library with its goal, read from 课程.course in the library folder.
//
// The file is plain UTF-8: a first line "# kerudo-course 1", then one stage
// a line, "group<TAB>set[<TAB>goal...]", where the group is 字根, 字, 词 or 文章
// and each goal is name=number (seen, accuracy, recent, ms, cpm). The group
// 文章 names no set: its items are the library's texts. Reading never fails as
// a whole and never writes: a line it cannot use is left out and told.
class CourseFile final
{
public:
    static inline const QString fileName = QStringLiteral("课程.course");
    static constexpr int formatVersion = 1;

    enum class Group { Radicals, Characters, Words, Texts };

    struct Stage
    {
        Group group = Group::Radicals;
        QString set;
        StageGoal goal;
        int line = 0;
    };

    struct Problem
    {
        int line = 0; // 0: the file as a whole
        QString reason;
    };

    // knownSet says whether the library holds a set of that name.
    static CourseFile read(const QString &path, const std::function<bool(const QString &)> &knownSet);
    static CourseFile read(QIODevice &device, const std::function<bool(const QString &)> &knownSet);

    // No stage: a library without a course, or with none that could be used.
    bool isEmpty() const { return m_stages.isEmpty(); }
    const QVector<Stage> &stages() const { return m_stages; }
    // The stage of set, or -1.
    int indexOf(const QString &set) const;
    const QVector<Problem> &problems() const { return m_problems; }
    // "课程.course 第 3 行：…" for each problem, one a line.
    QString problemText() const;

    // The group's name as the file spells it, and as the learner reads it
    // in the language in force.
    static QString groupName(Group group);
    static QString shownGroup(const QString &groupName);
    // The name the 文章 stage goes by: the library's texts.
    static inline const QString textsStage = QStringLiteral("文章");

private:
    void addLine(const QByteArray &bytes, int number, const std::function<bool(const QString &)> &knownSet);
    bool readGoal(const QString &word, StageGoal *goal, QString *problem) const;

    QVector<Stage> m_stages;
    QVector<Problem> m_problems;
};
