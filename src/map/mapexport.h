#pragma once

#include <QImage>
#include <QString>

class QPrinter;
struct MapScene;

// The map on paper or in a file, drawn as on screen.
namespace MapExport {

// Wide enough for print at 300 dpi across a landscape page.
inline constexpr int imageWidth = 3300;

QImage render(const MapScene &scene, int width = imageWidth);
bool savePng(const MapScene &scene, const QString &path);
// Fitted to the printer's page.
bool print(const MapScene &scene, QPrinter *printer);

} // namespace MapExport
