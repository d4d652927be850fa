#include "practice/practicetexts.h"

#include "library/itemname.h"

#include <QCoreApplication>

#include <algorithm>

namespace PracticeTexts {

namespace {
QString tr(const char *source)
{
    return QCoreApplication::translate("revir", source);
}
} // namespace

QString itemCount(int count)
{
    return tr("字根数:%1个").arg(count);
}

QString position(int position)
{
    return tr("当前字根:第%1个").arg(position);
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
