#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

// A radical picture for the map, and why it could not be shown.
struct MapPicture
{
    enum class State { Shown, Unreadable, TooLarge };

    QImage image;
    State state = State::Unreadable;
    // Where the picture has ink, as fractions of its width and height; empty
    // for a blank picture.
    QRectF inkBounds;

    // The picture's ink without its white: white turns transparent and
    // the strokes keep their colour, so the picture reads on any tint.
    static QImage liftInk(const QImage &picture);

    // Reads path by the practice window's rules (RadicalPicture::load); a
    // picture they refuse is told apart as too large or unreadable. A
    // sibling "name@2x.ext" is taken instead where the screen has more
    // pixels than points.
    static MapPicture load(const QString &path, qreal devicePixelRatio = 1.0);

    // All of paths, decoded on several threads for a large library: reading
    // the pictures is nearly all the time a map takes to open.
    static QVector<MapPicture> loadAll(const QStringList &paths, qreal devicePixelRatio = 1.0);
};
