#include "common/namerules.h"

#include "library/portablename.h"
#include "library/programsets.h"

namespace NameRules {

namespace {

// What Windows would do with a folder or file of this name: a library made
// on Linux must open there too.
QString windowsProblem(const QString &kind, const QString &name)
{
    if (PortableName::endsInDotOrBlank(name))
        return QStringLiteral("a %1 name ending in a dot or a blank loses it on Windows").arg(kind);
    if (PortableName::isDeviceName(name))
        return QStringLiteral("\"%1\" names a device on Windows and cannot be a %2's file or folder").arg(name, kind);
    return {};
}

} // namespace

QChar unusableCharacterIn(const QString &text)
{
    return PortableName::forbiddenCharacterIn(text);
}

QString describeCharacter(QChar c)
{
    if (c.category() == QChar::Other_Control)
        return QStringLiteral("control character U+%1")
            .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    return QLatin1Char('"') + c + QLatin1Char('"');
}

QString setNameProblem(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("the set name is empty");
    if (name.startsWith(QLatin1Char('.')))
        return QStringLiteral("a set name starting with a dot is hidden and Kerudo would not list it");
    if (const QChar c = unusableCharacterIn(name); !c.isNull())
        return QStringLiteral("a set name cannot hold %1").arg(describeCharacter(c));
    if (const QString problem = windowsProblem(QStringLiteral("set"), name); !problem.isEmpty())
        return problem;
    // Kerudo makes these itself and never reads sets of their names.
    if (ProgramSets::isMadeByProgram(name))
        return QStringLiteral("\"%1\" is the name of one of Kerudo's own lists").arg(name);
    return {};
}

QString libraryNameProblem(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("the library name is empty");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("\"%1\" is no library of its own but a folder above or at the libraries").arg(name);
    if (name.startsWith(QLatin1Char('.')))
        return QStringLiteral("a library name starting with a dot is hidden and Kerudo would not list it");
    if (const QChar c = unusableCharacterIn(name); !c.isNull())
        return QStringLiteral("a library name cannot hold %1").arg(describeCharacter(c));
    if (const QString problem = windowsProblem(QStringLiteral("library"), name); !problem.isEmpty())
        return problem;
    return {};
}

} // namespace NameRules
