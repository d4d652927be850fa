#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Whether a name can be a file or folder of a library on every system Kerudo
// runs on: a library made on Linux is copied to Windows and must open there.
// Linux takes almost any name; Windows refuses some characters, drops a
// trailing dot or blank without a word, and keeps a few names for devices,
// with any extension ("NUL.txt" is the device NUL). What the learner already
// keeps under such names is still read: only what is made anew is asked.
// Inline, so that the build tools share it without the library layer.
namespace PortableName {

// The characters no name may hold: "/" and "\" lead out of the folder, "|"
// separates the names Kerudo stores, the rest Windows refuses.
inline QString forbiddenCharacters()
{
    return QStringLiteral("/\\|<>:\"*?");
}

// The first character of name that no file name may hold (a forbidden one,
// or a control character), or a null QChar.
inline QChar forbiddenCharacterIn(const QString &name)
{
    const QString forbidden = forbiddenCharacters();
    for (const QChar c : name) {
        if (forbidden.contains(c) || c.category() == QChar::Other_Control)
            return c;
    }
    return {};
}

// True when Windows would drop the end of name: a trailing dot or blank.
inline bool endsInDotOrBlank(const QString &name)
{
    return name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '));
}

// True when Windows takes a file of this name (any letter case, with or
// without an extension) for one of its devices: CON, PRN, AUX, NUL, COM0 to
// COM9, LPT0 to LPT9 and the superscripts ¹²³ after COM and LPT.
inline bool isDeviceName(const QString &name)
{
    // The device is named by what comes before the first dot, blanks at its
    // end dropped: "nul .txt" is NUL too.
    QString stem = name.left(name.indexOf(QLatin1Char('.'))).toUpper();
    while (stem.endsWith(QLatin1Char(' ')))
        stem.chop(1);
    static const QStringList plain{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                   QStringLiteral("NUL")};
    if (plain.contains(stem))
        return true;
    if (stem.size() != 4 || !(stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))))
        return false;
    const QChar number = stem.at(3);
    return (number >= QLatin1Char('0') && number <= QLatin1Char('9')) || number == QChar(0x00B9)
        || number == QChar(0x00B2) || number == QChar(0x00B3);
}

// True when a file or folder named name can be made on every system.
inline bool isPortable(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && forbiddenCharacterIn(name).isNull() && !endsInDotOrBlank(name) && !isDeviceName(name);
}

} // namespace PortableName
