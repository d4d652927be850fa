#include "practice/practicetexts.h"

#include <QCoreApplication>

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
