#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// Helpers shared by every picture: a transparent canvas, and the marks (tick,
// cross, question and exclamation mark) drawn as strokes in a unit square so
// that they scale to any tile, disc or box without a font.
namespace Drawing {

QImage transparentCanvas(const QSize &size);

// The largest square centred in rect.
QRectF centredSquare(const QRectF &rect);

// A vertical gradient from top to bottom over rect.
QBrush verticalGradient(const QRectF &rect, const QColor &top, const QColor &bottom);

QPainterPath tick();
QPainterPath cross();
QPainterPath questionHook();
QPainterPath exclamationBar();

// Strokes a unit-square mark over box with round ends, width given as a
// fraction of the box.
void strokeMark(QPainter &painter, const QPainterPath &mark, const QRectF &box, const QColor &colour,
                qreal width);

// A round dot at a point of the unit square over box, diameter as a fraction
// of the box; the dots of the question and exclamation marks.
void markDot(QPainter &painter, const QPointF &centre, const QRectF &box, const QColor &colour,
             qreal diameter);

} // namespace Drawing
