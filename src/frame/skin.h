#pragma once

#include <QString>
#include <QStringList>

namespace Skin {

// The skin names, in the order of the skin menu.
const QStringList &names();

// Puts the skin's style sheet on the whole application, and the palette built
// from the colour its first rule carries. A name without a sheet removes the
// style sheet and leaves a palette built from an invalid colour.
void applySkin(const QString &name);

// The colour text a sheet carries in characters 20 to 26.
QString paletteColourText(const QString &sheet);

} // namespace Skin
