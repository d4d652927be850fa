#include "practice/practicetexts.h"

#include "library/itemname.h"
#include "library/textfile.h"

#include <QCoreApplication>

#include <algorithm>

namespace PracticeTexts {

namespace {
QString tr(const char *source)
{
    return QCoreApplication::translate("PracticeTexts", source);
}
} // namespace

QString itemCount(int count, bool entries)
{
    return entries ? tr("字词数:%1个").arg(count) : tr("字根数:%1个").arg(count);
}

QString position(int position, bool entries)
{
    return entries ? tr("当前字词:第%1个").arg(position) : tr("当前字根:第%1个").arg(position);
}

QString progress(double percent)
{
    return progressCaption() + QString::number(percent, 'f', 2) + QLatin1Char('%');
}

QString hint(const QString &code)
{
    return QStringLiteral(" <font color='red';><b>") + code.toHtmlEscaped() + QStringLiteral("</b></font>");
}

QString pictureName(const QString &item)
{
    const QString radical = ItemName::radicalOf(item);
    return radical.isEmpty() ? tr("字根图片") : radical;
}

QString wrongAnswerDescription(const QString &typed)
{
    const bool visible = !typed.isEmpty()
        && std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint() && !c.isSpace(); });
    return visible ? tr("答错了：按了 %1").arg(typed) : tr("答错了");
}

QString recordMovedAside(const QString &movedTo)
{
    return tr("练习记录已损坏，已另存为 %1，\n新的练习记录已经开始。").arg(movedTo);
}

QString recordFromNewerRelease()
{
    return tr("练习记录来自更新版本的 Kerudo，原样保留。\n本次练习不会被记录。");
}

QString typedCode(const QString &typed, const QString &code)
{
    QStringList keys;
    for (int i = 0; i < code.size(); ++i)
        keys << (i < typed.size() ? QString(typed.at(i)) : QStringLiteral("_"));
    return keys.join(QLatin1Char(' '));
}

QString typedCodeName(const QString &typed, const QString &code)
{
    return tr("已输入 %1 键，共 %2 键：%3").arg(typed.size()).arg(code.size()).arg(typed.isEmpty() ? tr("无") : typed);
}

QString undrawable(const QString &characters)
{
    return tr("没有字体能显示“%1”").arg(characters);
}

QString setProblems(const QString &file, const QVector<CharacterSet::Problem> &problems, int count)
{
    // The first lines are enough to find and mend a file; a file of a
    // million bad lines is not listed line by line.
    constexpr int shown = 10;
    QStringList lines;
    lines << tr("%1 中有 %2 行不能练习，已略过：").arg(file).arg(count);
    for (int i = 0; i < std::min(shown, int(problems.size())); ++i) {
        const CharacterSet::Problem &problem = problems.at(i);
        lines << (problem.line > 0 ? tr("第 %1 行：%2").arg(problem.line).arg(problem.reason) : problem.reason);
    }
    if (count > shown)
        lines << tr("……另有 %1 行").arg(count - shown);
    return lines.join(QLatin1Char('\n'));
}

QString textProblems(const QString &file, const QVector<CharacterSet::Problem> &problems, int count)
{
    constexpr int shown = 10;
    QStringList lines;
    lines << tr("%1 中有些部分不能练习，已略过：").arg(file);
    for (int i = 0; i < std::min(shown, int(problems.size())); ++i) {
        const CharacterSet::Problem &problem = problems.at(i);
        lines << (problem.line > 0 ? tr("第 %1 行：%2").arg(problem.line).arg(problem.reason) : problem.reason);
    }
    if (count > shown)
        lines << tr("……另有 %1 处").arg(count - shown);
    return lines.join(QLatin1Char('\n'));
}

QString uncodedCharacters(const QString &characters)
{
    // A text may hold thousands of them; the first are enough to know why.
    constexpr int shown = 40;
    const QVector<uint> all = characters.toUcs4();
    QString named = QString::fromUcs4(all.constData(), std::min(shown, int(all.size())));
    if (all.size() > shown)
        named += tr("……共 %1 个").arg(all.size());
    return tr("字根库中没有编码的字，打字时跳过：%1").arg(named);
}

QString nothingToType()
{
    return tr("没有可以输入的字");
}

QString duration(qint64 ms)
{
    const qint64 seconds = ms / 1000;
    const QString minutesAndSeconds = QStringLiteral("%1:%2").arg(seconds / 60 % 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (seconds < 3600)
        return minutesAndSeconds;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString textFigures(const TextSession::Figures &figures)
{
    return tr("速度 %1 字/分  击键 %2  码长 %3（理论 %4）")
        .arg(qRound(figures.charactersPerMinute()))
        .arg(figures.keysPerSecond(), 0, 'f', 2)
        .arg(figures.codeLength(), 0, 'f', 2)
        .arg(figures.shortestCodeLength(), 0, 'f', 2);
}

QString textCounts(const TextSession::Figures &figures)
{
    return tr("键准 %1%  错字 %2  打词率 %3%  用时 %4  进度 %5/%6")
        .arg(figures.accuracy() * 100.0, 0, 'f', 1)
        .arg(figures.wrongCharacters)
        .arg(qRound(figures.wordShare() * 100.0))
        .arg(duration(figures.ms))
        .arg(figures.done)
        .arg(figures.total);
}

QString textSummary(const QString &text, const TextSession::Figures &figures,
                    const QVector<TextSession::Hard> &wrong, const QVector<TextSession::Hard> &slowest)
{
    const QString name = TextFile::nameOf(text).isEmpty() ? text : TextFile::nameOf(text);
    QStringList lines;
    lines << tr("《%1》打完了。").arg(name);
    lines << tr("速度：%1 字/分").arg(qRound(figures.charactersPerMinute()));
    lines << tr("击键：%1 键/秒").arg(figures.keysPerSecond(), 0, 'f', 2);
    lines << tr("码长：%1（理论码长 %2）").arg(figures.codeLength(), 0, 'f', 2).arg(figures.shortestCodeLength(), 0, 'f', 2);
    lines << tr("键准：%1%").arg(figures.accuracy() * 100.0, 0, 'f', 1);
    lines << tr("错字：%1  打词率：%2%").arg(figures.wrongCharacters).arg(qRound(figures.wordShare() * 100.0));
    lines << tr("用时：%1，%2 个字").arg(duration(figures.ms)).arg(figures.characters);
    QStringList wrongOnes;
    for (const TextSession::Hard &hard : wrong)
        wrongOnes << hard.character;
    lines << tr("按错过键的字：%1").arg(wrongOnes.isEmpty() ? tr("无") : wrongOnes.join(QLatin1Char(' ')));
    QStringList slowOnes;
    for (const TextSession::Hard &hard : slowest)
        slowOnes << tr("%1 %2 秒").arg(hard.character).arg(hard.averageMs / 1000.0, 0, 'f', 1);
    lines << tr("最慢的字：%1").arg(slowOnes.isEmpty() ? tr("无") : slowOnes.join(tr("，")));
    return lines.join(QLatin1Char('\n'));
}

QString missedSummary(const QVector<TextSession::Missed> &missed)
{
    QStringList places;
    for (const TextSession::Missed &each : missed) {
        // A short code's space shows as the symbol of a blank.
        QString code = each.code;
        code.replace(QLatin1Char(' '), QChar(0x2423));
        const QString place = each.text + QLatin1Char(' ') + code;
        if (!places.contains(place))
            places << place;
    }
    return tr("可以少按键的地方：%1").arg(places.isEmpty() ? tr("无") : places.join(tr("，")));
}

QString segmentSummary(int segment, int count, int attempts, const TextPracticeSettings &goal, bool met,
                       const QString &resultLine)
{
    QStringList lines;
    lines << tr("第 %1/%2 段，第 %3 遍").arg(segment + 1).arg(count).arg(attempts);
    const bool goalSet = goal.goalSpeed > 0 || goal.goalAccuracy > 0;
    if (goalSet && !met)
        lines << tr("未达到目标（速度 %1 字/分，键准 %2%），再打一遍。").arg(goal.goalSpeed).arg(goal.goalAccuracy);
    else if (goalSet)
        lines << tr("达到目标。");
    if (met && segment + 1 < count)
        lines << tr("接着打下一段。");
    lines << tr("成绩（Ctrl+C 复制）：") << resultLine;
    return lines.join(QLatin1Char('\n'));
}

QString collectMissed()
{
    return tr("按「收进可省键词」把它们放进练习内容「可省键词」，今日复习会带它们回来。");
}

QString practiseHardCharacters()
{
    return tr("练习按错的和最慢的这些字吗？");
}

QString reviewDone()
{
    return tr("今日复习已完成，明天再来");
}

QString itemCountCaption()
{
    return tr("字根数:");
}

QString positionCaption()
{
    return tr("当前字根:");
}

QString progressCaption()
{
    return tr("进度:");
}

} // namespace PracticeTexts
