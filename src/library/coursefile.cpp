/*
 * Parses a course into an ordered list of stages and a list of problems. The device overload of
 * read bounds each line, deals with the header on the first one and passes the others to addLine,
 * which checks the group, the set and, through readGoal, each goal word. A stage is appended only
 * after all its checks have passed, so a rejected line leaves nothing but its problem. The
 * caller's knownSet decides which set names count, and problemText puts the collected problems
 * into words for the learner.
 */
#include "library/coursefile.h"

#include "library/strictutf8.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {

constexpr int kMaxLineBytes = 4096;

// Ties a goal's name in the file to the StageGoal member it sets and to the bounds, both
// inclusive, its value must keep. A new row in kGoals is enough for readGoal to accept another
// goal.
struct GoalRange
{
    const char *name;
    int StageGoal::*field;
    int lowest;
    int highest;
};

// Out of these a goal means nothing: 0% accuracy, or a speed no one types at.
const std::array<GoalRange, 5> kGoals{{
    {"seen", &StageGoal::seenPercent, 1, 100},
    {"accuracy", &StageGoal::accuracyPercent, 50, 100},
    // The record keeps an item's latest 16 answers.
    {"recent", &StageGoal::recent, 1, 16},
    {"ms", &StageGoal::medianMs, 200, 10000},
    {"cpm", &StageGoal::charactersPerMinute, 1, 300},
}};

// The groups addLine tries, comparing each one's groupName with the first field; a group left out
// here would be told as unknown.
const std::array<CourseFile::Group, 4> kGroups{
    {CourseFile::Group::Radicals, CourseFile::Group::Characters, CourseFile::Group::Words, CourseFile::Group::Texts}};

} // namespace

QString CourseFile::groupName(Group group)
{
    switch (group) {
    case Group::Radicals:
        return QStringLiteral("字根");
    case Group::Characters:
        return QStringLiteral("字");
    case Group::Words:
        return QStringLiteral("词");
    case Group::Texts:
        break;
    }
    return QStringLiteral("文章");
}

// The texts are only marked for translation in the array and looked up at the call, so the result
// follows the language in force. A name that is none of them comes back unchanged.
QString CourseFile::shownGroup(const QString &name)
{
    static const char *const sources[] = {QT_TRANSLATE_NOOP("CourseFile", "字根"), QT_TRANSLATE_NOOP("CourseFile", "字"),
                                          QT_TRANSLATE_NOOP("CourseFile", "词"), QT_TRANSLATE_NOOP("CourseFile", "文章")};
    for (const char *source : sources) {
        if (name == QString::fromUtf8(source))
            return QCoreApplication::translate("CourseFile", source);
    }
    return name;
}

// A file that cannot be opened gives an empty course without a problem, so a library that has no
// course file is not told as an error.
CourseFile CourseFile::read(const QString &path, const std::function<bool(const QString &)> &knownSet)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return read(file, knownSet);
}

// knownSet must hold a callable: an empty std::function throws when the first stage outside the
// texts group reaches it.
CourseFile CourseFile::read(QIODevice &device, const std::function<bool(const QString &)> &knownSet)
{
    CourseFile course;
    int number = 0;
    bool versionSeen = false;
    while (!device.atEnd()) {
        ++number;
        QByteArray line = device.readLine(kMaxLineBytes + 1);
        if (!line.endsWith('\n') && !device.atEnd()) {
            while (!device.atEnd() && !device.readLine(kMaxLineBytes + 1).endsWith('\n')) {
            }
            course.m_problems.append({number, QCoreApplication::translate("CourseFile", "行太长")});
            continue;
        }
        if (number == 1 && line.startsWith("\xEF\xBB\xBF"))
            line.remove(0, 3);
        // Only the first line can be the header. When it does not match it still goes to addLine,
        // so a stage written there is kept although the missing header is told. A higher version
        // is told as well, but reading goes on.
        if (number == 1) {
            static const QRegularExpression header(QStringLiteral("^#\\s*kerudo-course\\s+(\\d+)\\s*$"));
            const QRegularExpressionMatch match = header.match(QString::fromUtf8(line).trimmed());
            if (match.hasMatch()) {
                versionSeen = true;
                if (match.captured(1).toInt() > formatVersion)
                    course.m_problems.append(
                        {0, QCoreApplication::translate("CourseFile", "格式版本 %1 比本程序新：只用了看得懂的行").arg(match.captured(1))});
                continue;
            }
        }
        course.addLine(line, number, knownSet);
    }
    // Put in front because it concerns the whole file; an empty file and an overlong first line
    // end up here too.
    if (!versionSeen)
        course.m_problems.prepend({0, QCoreApplication::translate("CourseFile", "第一行不是 # kerudo-course 1")});
    return course;
}

void CourseFile::addLine(const QByteArray &bytes, int number, const std::function<bool(const QString &)> &knownSet)
{
    QByteArray line = bytes;
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    if (line.trimmed().isEmpty() || line.startsWith('#'))
        return;
    QString text;
    if (line.contains('\0') || !decodeStrictUtf8(line, &text)) {
        m_problems.append({number, QCoreApplication::translate("CourseFile", "不是 UTF-8 文本")});
        return;
    }
    const QStringList fields = text.split(QLatin1Char('\t'));
    if (fields.size() < 2) {
        m_problems.append({number, QCoreApplication::translate("CourseFile", "缺少制表符")});
        return;
    }
    const QString groupText = fields.at(0).trimmed();
    const auto group = std::find_if(kGroups.cbegin(), kGroups.cend(),
                                    [&groupText](Group candidate) { return groupName(candidate) == groupText; });
    if (group == kGroups.cend()) {
        m_problems.append({number, QCoreApplication::translate("CourseFile", "不认识的阶段“%1”").arg(groupText)});
        return;
    }
    Stage stage;
    stage.group = *group;
    stage.line = number;
    stage.set = fields.at(1).trimmed();
    // The texts stage ignores what its second field says, though the field's tab must be there,
    // and knownSet is not asked.
    if (stage.group == Group::Texts)
        stage.set = textsStage;
    else if (!knownSet(stage.set)) {
        m_problems.append({number, QCoreApplication::translate("CourseFile", "没有练习内容“%1”").arg(stage.set)});
        return;
    }
    // A set may have one stage in the whole course, whatever the group, since indexOf finds stages
    // by set name alone. The earlier line wins, and a second texts line counts as a repeat.
    if (indexOf(stage.set) >= 0) {
        m_problems.append({number, QCoreApplication::translate("CourseFile", "“%1”重复了").arg(stage.set)});
        return;
    }
    // Goals may be split by tabs, blanks or both. "seen=90 cpm=40" sets those two and leaves the
    // other defaults; a name given twice keeps its last value. One bad goal rejects the whole
    // stage.
    for (int i = 2; i < fields.size(); ++i) {
        for (const QString &word : fields.at(i).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            QString problem;
            if (!readGoal(word, &stage.goal, &problem)) {
                m_problems.append({number, problem});
                return;
            }
        }
    }
    m_stages.append(stage);
}

bool CourseFile::readGoal(const QString &word, StageGoal *goal, QString *problem) const
{
    const int equals = word.indexOf(QLatin1Char('='));
    // Without an equals sign left(-1) returns the whole word, so a bare "seen" would match a name;
    // the test for equals < 0 below turns it away.
    const QString name = word.left(equals);
    const auto range = std::find_if(kGoals.cbegin(), kGoals.cend(),
                                    [&name](const GoalRange &candidate) { return name == QLatin1String(candidate.name); });
    if (equals < 0 || range == kGoals.cend()) {
        *problem = QCoreApplication::translate("CourseFile", "不认识的目标“%1”").arg(word);
        return false;
    }
    bool ok = false;
    const int value = word.mid(equals + 1).toInt(&ok);
    // toInt clears ok for an empty, non-numeric or overflowing value. "accuracy=50" passes,
    // "accuracy=49" does not, and goal is untouched on failure.
    if (!ok || value < range->lowest || value > range->highest) {
        *problem = QCoreApplication::translate("CourseFile", "目标 %1 应在 %2 到 %3 之间").arg(name).arg(range->lowest).arg(range->highest);
        return false;
    }
    goal->*range->field = value;
    return true;
}

int CourseFile::indexOf(const QString &set) const
{
    for (int i = 0; i < m_stages.size(); ++i) {
        if (m_stages.at(i).set == set)
            return i;
    }
    return -1;
}

QString CourseFile::problemText() const
{
    QStringList lines;
    for (const Problem &problem : m_problems) {
        // The reason may quote text from the course file, so it is filled in last, or together
        // with the name: a "%1" inside it is then not taken for a placeholder.
        lines << (problem.line > 0 ? QCoreApplication::translate("CourseFile", "%1 第 %2 行：%3").arg(fileName).arg(problem.line).arg(problem.reason)
                                   : QCoreApplication::translate("CourseFile", "%1：%2").arg(fileName, problem.reason));
    }
    return lines.join(QLatin1Char('\n'));
}
