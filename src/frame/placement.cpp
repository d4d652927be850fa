#include "frame/placement.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <tuple>

namespace Placement {

QPoint centredOnDesktop(const QSize &windowSize)
{
    return centredOnDesktop(QGuiApplication::primaryScreen(), windowSize);
}

QPoint centredOnDesktop(const QScreen *primary, const QSize &windowSize)
{
    if (!primary)
        return {};
    const QSize desktop = primary->virtualSize();
    return {desktop.width() / 2 - windowSize.width() / 2, desktop.height() / 2 - windowSize.height() / 2};
}

void centre(QWidget *window)
{
    window->move(centredOnDesktop(window->size()));
}

namespace {

// Enough to tell the two frames apart without drifting far from the main one.
constexpr int companionGap = 8;

// The title strip a window is grabbed by.
constexpr int titleStripHeight = 30;

// Spans are [start, end) along one axis.
struct Span
{
    int start;
    int end;
};

Span horizontal(const QRect &rect)
{
    return {rect.x(), rect.x() + rect.width()};
}

Span vertical(const QRect &rect)
{
    return {rect.y(), rect.y() + rect.height()};
}

// Moves a span of the given length starting at `start` into the area; one
// longer than the area starts where the area does.
int slideInto(int start, int length, Span area)
{
    return std::max(area.start, std::min(start, area.end - length));
}

// Where a span of the given length starts after (or before) the main
// window's span without touching it, inside the area. The gap gives way
// when the area is too tight for it.
std::optional<int> pastEdge(Span main, int length, Span area, bool after)
{
    const int wanted = after ? main.end + companionGap : main.start - companionGap - length;
    const int start = slideInto(wanted, length, area);
    const bool clear = after ? start >= main.end : start + length <= main.start;
    if (!clear)
        return std::nullopt;
    return start;
}

enum class Side { Right, Below, Left, Above };

std::optional<QPoint> besideOn(Side side, const QRect &available, const QRect &main, const QSize &companion)
{
    const bool after = side == Side::Right || side == Side::Below;
    if (side == Side::Right || side == Side::Left) {
        const std::optional<int> x = pastEdge(horizontal(main), companion.width(), horizontal(available), after);
        if (!x)
            return std::nullopt;
        return QPoint(*x, slideInto(main.y(), companion.height(), vertical(available)));
    }
    const std::optional<int> y = pastEdge(vertical(main), companion.height(), vertical(available), after);
    if (!y)
        return std::nullopt;
    return QPoint(slideInto(main.x(), companion.width(), horizontal(available)), *y);
}

qint64 overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return qint64(common.width()) * common.height();
}

// Along one axis the covered area grows or shrinks at a steady rate between
// the starts where an edge of the companion meets an edge of a rectangle or
// of the area, so the least cover is found among those starts.
QVector<int> turningStarts(const QVector<Span> &spans, int length, Span area)
{
    QVector<int> starts{area.start, area.end - length};
    for (const Span &span : spans)
        starts << span.start << span.end << span.start - length << span.end - length;
    for (int &start : starts)
        start = slideInto(start, length, area);
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

QPoint leastCovering(const QRect &available, const QRect &main, const QSize &companion,
                     const QVector<QRect> &keepVisible, const QPoint &preferred)
{
    QVector<Span> across{horizontal(main)};
    QVector<Span> down{vertical(main)};
    for (const QRect &part : keepVisible) {
        across << horizontal(part);
        down << vertical(part);
    }

    // Equal covers go to the place nearest the one preferred with room.
    using Cost = std::tuple<qint64, qint64, int>;
    std::optional<Cost> best;
    QPoint bestPoint = preferred;
    for (int x : turningStarts(across, companion.width(), horizontal(available))) {
        for (int y : turningStarts(down, companion.height(), vertical(available))) {
            const QRect frame(QPoint(x, y), companion);
            qint64 keep = 0;
            for (const QRect &part : keepVisible)
                keep += overlap(frame, part);
            const Cost cost{keep, overlap(frame, main), (frame.topLeft() - preferred).manhattanLength()};
            if (!best || cost < *best) {
                best = cost;
                bestPoint = frame.topLeft();
            }
        }
    }
    return bestPoint;
}

} // namespace

QPoint companionPosition(const QRect &available, const QRect &mainWindow, const QSize &companion,
                         const QVector<QRect> &keepVisible)
{
    for (Side side : {Side::Right, Side::Below, Side::Left, Side::Above}) {
        if (const std::optional<QPoint> place = besideOn(side, available, mainWindow, companion))
            return *place;
    }
    const QPoint preferred(slideInto(mainWindow.x() + mainWindow.width() + companionGap, companion.width(),
                                     horizontal(available)),
                           slideInto(mainWindow.y(), companion.height(), vertical(available)));
    return leastCovering(available, mainWindow, companion, keepVisible, preferred);
}

bool fitsOnScreens(const QRect &remembered, const QVector<QRect> &availableAreas)
{
    if (remembered.isEmpty())
        return false;
    QRegion desktop;
    for (const QRect &area : availableAreas)
        desktop += area;
    const QRect titleStrip(remembered.topLeft(),
                           QSize(remembered.width(), std::min(titleStripHeight, remembered.height())));
    return QRegion(titleStrip).subtracted(desktop).isEmpty();
}

} // namespace Placement
