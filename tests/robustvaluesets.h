#pragma once

#include "settings/appsettings.h"

#include <QVariantMap>

// Two complete sets of the nine remembered values that differ in every key
// and in length, so a file holding keys of both, or a cut-off one, is told
// apart from either.
namespace RobustValueSets {

struct ValueSet
{
    QString style;
    int x;
    int y;
    QString pra;
    QString wro;
    QString sitem;
    QString spra;
    int snum;
    bool bm;
};

inline QString names(const QString &stem, int count)
{
    QString stored;
    for (int n = 0; n < count; ++n)
        stored.append(stem).append(QString::number(n)).append(QStringLiteral(".png|"));
    return stored;
}

// The long collection makes each write take long enough to be cut.
inline const ValueSet &first()
{
    static const ValueSet set{QStringLiteral("white"), 11, -22, QStringLiteral("全部字根"),
                              names(QStringLiteral("错"), 4000), names(QStringLiteral("a"), 300),
                              QStringLiteral("木"), 33, true};
    return set;
}

inline const ValueSet &second()
{
    static const ValueSet set{QStringLiteral("gray"), -44, 55, QStringLiteral("上次进度"),
                              names(QStringLiteral("w"), 7), names(QStringLiteral("b"), 2000),
                              QStringLiteral("全部字根"), 66, false};
    return set;
}

inline Settings settingsOf(const ValueSet &set)
{
    Settings settings;
    settings.skin = set.style;
    settings.windowPosition = QPoint(set.x, set.y);
    settings.progress.practisedSet = set.pra;
    settings.progress.collection = set.wro;
    settings.progress.savedOrder = set.sitem;
    settings.progress.savedSet = set.spra;
    settings.progress.savedPosition = set.snum;
    settings.hintShown = set.bm;
    return settings;
}

// True when every one of the nine keys holds the value of set.
inline bool holds(const QVariantMap &stored, const ValueSet &set)
{
    return stored.value(QStringLiteral("Style")).toString() == set.style
        && stored.value(QStringLiteral("X")).toString() == QString::number(set.x)
        && stored.value(QStringLiteral("Y")).toString() == QString::number(set.y)
        && stored.value(QStringLiteral("Pra")).toString() == set.pra
        && stored.value(QStringLiteral("Wro")).toString() == set.wro
        && stored.value(QStringLiteral("Sitem")).toString() == set.sitem
        && stored.value(QStringLiteral("Spra")).toString() == set.spra
        && stored.value(QStringLiteral("Snum")).toString() == QString::number(set.snum)
        && stored.value(QStringLiteral("Bm")).toString() == QVariant(set.bm).toString();
}

} // namespace RobustValueSets
