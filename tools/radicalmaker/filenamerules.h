#pragma once

#include <QChar>
#include <QString>

namespace RadicalMaker {

// The first character of the text that a set or picture name cannot hold,
// or a null QChar: "/" and "\" would lead out of the library, "|" separates
// the names Kerudo stores, and the others are refused by Windows.
QChar unusableCharacterIn(const QString &text);

// "\"|\"" or "control character U+0001", for messages.
QString describeCharacter(QChar c);

} // namespace RadicalMaker
