#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

// The contents of bad picture files, made at test time.
namespace RobustPictureFiles {

// A small, valid picture in the given format ("png", "jpg", "bmp").
QByteArray small(const char *format, QColor colour = Qt::darkGreen);

// The first half of a valid PNG.
QByteArray truncatedPng();

// A complete 1-bit PNG of width x height blank pixels. 30000 x 30000 takes
// 110 KB on disk and 3.6 GB and several seconds to decode into a pixmap.
QByteArray blankPng(int width, int height);

// A small JPEG whose frame header claims width x height.
QByteArray jpegClaiming(int width, int height);

// gif with its logical screen set to width x height.
QByteArray gifClaiming(const QByteArray &gif, int width, int height);

// An icon file whose one entry is the given PNG.
QByteArray iconHolding(const QByteArray &png);

// A committed fixture of tests/data/robust.
QByteArray committed(const QString &name);

} // namespace RobustPictureFiles
