#include "splits/strokecover.h"

#include <algorithm>

namespace Splits {

namespace {

    // Hands each stroke in turn to a radical that writes it next; `ways`
    // holds the chosen way of each radical, `done` how far it is written.
    bool coversInterleaved(const QString &strokes, int at, const QVector<QString> &ways, QVector<int> &done)
    {
        if (at == strokes.size()) {
            for (int i = 0; i < ways.size(); ++i) {
                if (done.at(i) != ways.at(i).size())
                    return false;
            }
            return true;
        }
        for (int i = 0; i < ways.size(); ++i) {
            if (done.at(i) < ways.at(i).size() && ways.at(i).at(done.at(i)) == strokes.at(at)) {
                ++done[i];
                const bool covered = coversInterleaved(strokes, at + 1, ways, done);
                --done[i];
                if (covered)
                    return true;
            }
        }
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
            return coversInterleaved(strokes, 0, ways, done) ? Cover::Interleaved : Cover::Counted;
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
