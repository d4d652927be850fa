#include "splits/strokecover.h"

#include <QSet>

#include <algorithm>

namespace Splits {

namespace {

    // Hands each stroke in turn to a radical that writes it next; `done`
    // holds how far each of the chosen `ways` is written, which also tells
    // which stroke comes next. States that failed are not tried again.
    bool coversInterleaved(const QString &strokes, const QVector<QString> &ways, QVector<int> &done,
        QSet<QVector<int>> &failed)
    {
        int at = 0;
        for (const int d : std::as_const(done))
            at += d;
        if (at == strokes.size())
            return true;
        if (failed.contains(done))
            return false;
        for (int i = 0; i < ways.size(); ++i) {
            if (done.at(i) < ways.at(i).size() && ways.at(i).at(done.at(i)) == strokes.at(at)) {
                ++done[i];
                const bool covered = coversInterleaved(strokes, ways, done, failed);
                --done[i];
                if (covered)
                    return true;
            }
        }
        failed.insert(done);
        return false;
    }

    QString sorted(QString strokes)
    {
        std::sort(strokes.begin(), strokes.end());
        return strokes;
    }

    // The best cover any choice of ways gives; `ways` holds those chosen.
    Cover bestCover(const QString &strokes, const QVector<QStringList> &radicals, QVector<QString> &ways)
    {
        if (ways.size() == radicals.size()) {
            QString taken;
            for (const QString &way : ways)
                taken += way;
            if (taken == strokes)
                return Cover::InOrder;
            if (sorted(taken) != sorted(strokes))
                return Cover::None;
            QVector<int> done(ways.size(), 0);
            QSet<QVector<int>> failed;
            return coversInterleaved(strokes, ways, done, failed) ? Cover::Interleaved : Cover::Counted;
        }
        Cover best = Cover::None;
        for (const QString &way : radicals.at(ways.size())) {
            ways.append(way);
            best = std::max(best, bestCover(strokes, radicals, ways));
            ways.removeLast();
            if (best == Cover::InOrder)
                break;
        }
        return best;
    }

} // namespace

Cover coverOfStrokes(const QString &strokes, const QVector<QStringList> &radicals)
{
    if (strokes.isEmpty() || radicals.isEmpty())
        return Cover::None;
    QVector<QString> ways;
    return bestCover(strokes, radicals, ways);
}

} // namespace Splits
