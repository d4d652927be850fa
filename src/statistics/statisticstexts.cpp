#include "statistics/statisticstexts.h"

#include "library/itemname.h"

#include "record/recordtypes.h"

#include <QCoreApplication>

namespace StatisticsTexts {

namespace {

QString tr(const char *source)
{
    return QCoreApplication::translate("StatisticsWindow", source);
}

const QString kDash = QStringLiteral("—");

} // namespace

QString keyText(const QString &typed)
{
    if (typed.isEmpty())
        return tr("（无字符）");
    if (typed == QLatin1String(" "))
        return tr("空格");
    return typed.toUpper();
}

QString confusionText(const Confusion &confusion)
{
    return tr("%1 (%2) → %3: %4 次")
        .arg(ItemName::radicalOf(confusion.item), keyText(confusion.expected), keyText(confusion.typed),
             QString::number(confusion.count));
}

QString accuracyText(int answers, int right)
{
    if (answers <= 0)
        return kDash;
    return QString::number(100.0 * right / answers, 'f', 1) + QLatin1Char('%');
}

QString medianText(int medianMs)
{
    return medianMs < 0 ? kDash : QString::number(medianMs) + QLatin1String(" ms");
}

QString streakText(int days)
{
    return tr("连续练习 %1 天").arg(days);
}

QString exportFileName(const QString &library, const QDate &day)
{
    QString safe = library;
    for (QChar &c : safe) {
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    }
    return tr("练习记录-%1-%2.csv").arg(safe, day.toString(QStringLiteral("yyyyMMdd")));
}

} // namespace StatisticsTexts
