#include "catalogue.h"

#include "indicators.h"
#include "symbols.h"
#include "windowicon.h"

#include <iterator>

namespace Catalogue {

namespace {

struct Entry {
    QLatin1String name;
    DrawFunction draw;
};

const Entry entries[] = {
    {QLatin1String("tick_tile"), Symbols::tickTile},
    {QLatin1String("cross_tile"), Symbols::crossTile},
    {QLatin1String("tick_disc"), Symbols::tickDisc},
    {QLatin1String("question_disc"), Symbols::questionDisc},
    {QLatin1String("exclamation_disc"), Symbols::exclamationDisc},
    {QLatin1String("empty_box"), Indicators::emptyBox},
    {QLatin1String("ticked_box"), Indicators::tickedBox},
    {QLatin1String("empty_circle"), Indicators::emptyCircle},
    {QLatin1String("dotted_circle"), Indicators::dottedCircle},
    {QLatin1String("arrow_up"), [](const QSize &size) { return Indicators::arrow(size, Qt::UpArrow); }},
    {QLatin1String("arrow_down"), [](const QSize &size) { return Indicators::arrow(size, Qt::DownArrow); }},
    {QLatin1String("arrow_left"), [](const QSize &size) { return Indicators::arrow(size, Qt::LeftArrow); }},
    {QLatin1String("arrow_right"), [](const QSize &size) { return Indicators::arrow(size, Qt::RightArrow); }},
    {QLatin1String("window_icon"), windowIcon},
};

} // namespace

DrawFunction find(const QString &name)
{
    for (const Entry &entry : entries) {
        if (entry.name == name)
            return entry.draw;
    }
    return nullptr;
}

QStringList names()
{
    QStringList all;
    for (const Entry &entry : entries)
        all.append(entry.name);
    return all;
}

} // namespace Catalogue
