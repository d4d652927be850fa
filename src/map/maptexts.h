#pragma once

#include "map/codehighlight.h"
#include "map/keymeasures.h"

#include <QString>
#include <QVector>

struct MapRadical;

// The words the map says to a screen reader, built from the same words its
// chart, legend and key panel show.
namespace MapTexts {

// "图片过大" or "无法读取" for a picture the map cannot show; empty for one
// it shows.
QString pictureProblem(const MapRadical &radical);

// A key by its letter and every radical typed with it, in the layout's
// order, then what the colouring in view shows of it: "G 键：王 一 五，
// 正确率 93%", "…，中位反应 475 ms", "…，未练习" or the name of its group;
// last where it comes in the highlighted code: "…，第3、4码".
QString keyName(const RadicalMapLayout &layout, const KeyMeasures &measures, MapView view, int key,
                const CodeHighlight &code = {});

// The highlighted code key by key: "编码 rqyy：第1码 R，第2码 Q，第3码 Y，
// 第4码 Y"; empty without a code.
QString codeName(const CodeHighlight &code);

// The keys whose names differ between the colouring in viewBefore under
// before and that in viewAfter under after: those a screen reader must hear
// of anew.
QVector<int> renamedKeys(const RadicalMapLayout &layout, const KeyMeasures &before, MapView viewBefore,
                         const KeyMeasures &after, MapView viewAfter);

// A radical of the key panel, then its figures: "王：正确率 100%，中位反应
// 475 ms", "王：未练习", "坏：无法读取，未练习".
QString radicalName(const MapRadical &radical, const RadicalStats &stats);

} // namespace MapTexts
