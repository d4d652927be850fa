#include "map/maptexts.h"

#include "library/itemname.h"
#include "map/maprenderer.h"
#include "map/radicalmaplayout.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace MapTexts {

namespace {

// The chart's own translations: the figures read as the key panel shows them.
QString tr(const char *text)
{
    return QCoreApplication::translate("MapTexts", text);
}

const QString kSeparator = QStringLiteral("，");

// What the colouring in view shows of key, as the legend or the key panel
// words it; empty when it shows nothing.
QString colouring(const RadicalMapLayout &layout, const KeyMeasures &measures, MapView view, int key)
{
    if (view == MapView::Groups) {
        const int group = layout.keys().at(key).group;
        return group >= 0 && group < layout.groups().size() ? layout.groups().at(group).name : QString();
    }
    const KeyMeasure &measure = measures.keys().value(key);
    double value = 0;
    if (!measures.value(key, view, &value))
        return tr("未练习");
    if (view == MapView::ErrorRate)
        return tr("正确率 %1%").arg(std::lround(100.0 * measure.right / measure.attempts));
    return tr("中位反应 %1 ms").arg(measure.medianMs);
}

} // namespace

QString pictureProblem(const MapRadical &radical)
{
    switch (radical.picture.state) {
    case MapPicture::State::TooLarge:
        return tr("图片过大");
    case MapPicture::State::Unreadable:
        return tr("无法读取");
    case MapPicture::State::Shown:
        break;
    }
    return {};
}

QString keyName(const RadicalMapLayout &layout, const KeyMeasures &measures, MapView view, int key,
                const CodeHighlight &code)
{
    if (key < 0 || key >= layout.keys().size())
        return {};
    QStringList radicals;
    for (int index : layout.radicalsTypedWith(key))
        radicals << ItemName::radicalOf(layout.radicals().at(index).item);
    QString name = tr("%1 键：%2")
                       .arg(layout.keys().at(key).key.toUpper(),
                            radicals.isEmpty() ? tr("无字根") : radicals.join(QLatin1Char(' ')));
    if (!layout.keys().at(key).verse.isEmpty())
        name += kSeparator + layout.keys().at(key).verse;
    const QString shown = colouring(layout, measures, view, key);
    if (!shown.isEmpty())
        name += kSeparator + shown;
    QStringList positions;
    for (int position : code.positionsOf(key))
        positions << QString::number(position);
    if (!positions.isEmpty())
        name += kSeparator + tr("第%1码").arg(positions.join(QStringLiteral("、")));
    return name;
}

QString codeName(const CodeHighlight &code)
{
    if (code.isEmpty())
        return {};
    QStringList keys;
    for (int n = 0; n < code.code().size(); ++n)
        keys << tr("第%1码 %2").arg(n + 1).arg(code.code().at(n).toUpper());
    return tr("编码 %1：%2").arg(code.code(), keys.join(kSeparator));
}

QVector<int> renamedKeys(const RadicalMapLayout &layout, const KeyMeasures &before, MapView viewBefore,
                         const KeyMeasures &after, MapView viewAfter)
{
    QVector<int> renamed;
    for (int key = 0; key < layout.keys().size(); ++key) {
        if (keyName(layout, before, viewBefore, key) != keyName(layout, after, viewAfter, key))
            renamed.append(key);
    }
    return renamed;
}

QString radicalName(const MapRadical &radical, const RadicalStats &stats)
{
    QStringList parts;
    const QString problem = pictureProblem(radical);
    if (!problem.isEmpty())
        parts << problem;
    parts << MapRenderer::statsLines(stats);
    return ItemName::radicalOf(radical.item) + QStringLiteral("：") + parts.join(kSeparator);
}

} // namespace MapTexts
