#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace Skin {

// The skin names, in the order of the skin menu.
const QStringList &names();

// Puts the skin's style sheet on the whole application, and the palette built
// from the colour its first rule carries. A name without a sheet removes the
// style sheet and leaves a palette built from an invalid colour.
void applySkin(const QString &name);

// The colour text a sheet carries in characters 20 to 26.
QString paletteColourText(const QString &sheet);

// Under a skin's sheet a group box draws its border alone: beneath a widget
// inside one lies the palette's window colour. Widgets that change at every
// key fill themselves with it, where nothing else shows beneath them
// (overlapping): they look the same, and Qt paints nothing beneath them when
// they change. Without a sheet the toolkit's group box shades its inside, and
// they stay clear.
void fillBackgrounds(const QList<QWidget *> &widgets, bool overlapping = false);

} // namespace Skin
