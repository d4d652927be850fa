#pragma once

#include <QChar>
#include <QString>

// What the build tools may name the files and folders they write into a
// library, so that Kerudo lists and reads them.
namespace NameRules {

// The first character of the text that a set or picture name cannot hold,
// or a null QChar: "/" and "\" would lead out of the library, "|" separates
// the names Kerudo stores, and the others are refused by Windows.
QChar unusableCharacterIn(const QString &text);

// "\"|\"" or "control character U+0001", for messages.
QString describeCharacter(QChar c);

// Why Kerudo could not offer a set of this name, a folder of pictures or a
// "<name>.txt"; empty when it can. Also refused: what Windows could not hold
// (a trailing dot or blank, a device's name such as CON or COM1), so that a
// library made on Linux opens on Windows too.
QString setNameProblem(const QString &name);

// Why a library of this name would not be a folder of its own in Kerudo's
// library folder; empty when it would. Refuses what Windows could not hold,
// as setNameProblem does.
QString libraryNameProblem(const QString &name);

} // namespace NameRules
