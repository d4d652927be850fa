#pragma once

#include <QImage>
#include <QString>

// Lays out a QR symbol given with one pixel per module (as qrencode writes it
// with a module size of 1 and no margin) on a white canvas: every module
// becomes a square of whole pixels, and the symbol is centred with a quiet
// zone of at least four modules, so that scanners read it. On failure the
// image is null and error says why.
QImage qrPicture(const QImage &modules, const QSize &size, QString *error);
