#include "map/mapexport.h"

#include "map/mapgeometry.h"
#include "map/maprenderer.h"
#include "map/radicalmaplayout.h"

#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace MapExport {

QImage render(const MapScene &scene, int width)
{
    const QSizeF natural = MapGeometry::naturalSize(*scene.layout);
    const int height = int(std::ceil(natural.height() * width / natural.width()));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    constexpr int dotsPerMetre = 11811; // 300 dpi
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(scene.colours.background);
    QPainter painter(&image);
    MapRenderer::paintFitted(painter, scene, QRectF(image.rect()));
    return image;
}

bool savePng(const MapScene &scene, const QString &path)
{
    return render(scene).save(path, "png");
}

bool print(const MapScene &scene, QPrinter *printer)
{
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    // The painter starts at the printable area's corner.
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    MapRenderer::paintFitted(painter, scene, QRectF(QPointF(0, 0), QSizeF(page.size())));
    return painter.end();
}

} // namespace MapExport
