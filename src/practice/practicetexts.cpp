#include "practice/practicetexts.h"

#include "library/itemname.h"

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
