#pragma once

#include <QImage>
#include <QStringList>

// The pictures the tool can draw, by name; each is drawn at any size asked.
namespace Catalogue {

using DrawFunction = QImage (*)(const QSize &size);

// nullptr for a name the catalogue does not hold.
DrawFunction find(const QString &name);

QStringList names();

} // namespace Catalogue
