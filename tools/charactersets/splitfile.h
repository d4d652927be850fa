#pragma once

#include "charactersets/selection.h"
#include "charactersets/setfile.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

namespace CharacterSets {

// The radical each key stands for, from a radical table of the form the
// bundled libraries are drawn from ("key radical" lines): the first line of
// a key without a tag ("@辅助字形") or a drawing ("= …"). Cangjie's a is 日.
QHash<QChar, QString> keyRadicals(const QString &radicalTable);

// A split table for Kerudo ("# kerudo-splits 1") for a method whose every
// key names one radical, as Cangjie's: each character's first code spelled
// out key by key with the keys' radicals (照 arf: 日 口 火), with no
// identification key. Words, and characters with a key that names no
// radical, are left out; *leftOut counts them.
QByteArray splitFileText(const SetSource &source, const QString &radicalTableName,
                         const QVector<ChosenEntry> &entries, const QHash<QChar, QString> &radicals,
                         int *leftOut = nullptr);

} // namespace CharacterSets
