#include "charactersets/setfile.h"

#include "library/programsets.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace CharacterSets {

namespace {

    // "/" and "\" would lead out of the library, "|" separates the names
    // Kerudo stores, and Windows refuses the others in file names.
    QString unusableCharacterProblem(const QString &name)
    {
        static const QString unusable = QStringLiteral("|/\\<>:\"?*");
        for (const QChar c : name) {
            if (c.category() == QChar::Other_Control)
                return QStringLiteral("a control character");
            if (unusable.contains(c))
                return QLatin1Char('"') + c + QLatin1Char('"');
        }
        return {};
    }

} // namespace

QByteArray setFileText(const SetSource &source, const QVector<ChosenEntry> &entries)
{
    QString text = QStringLiteral("# A character set for Kerudo, made by kerudo-charset.\n");
    text += QStringLiteral("# Source: %1\n").arg(source.table);
    text += QStringLiteral("# Licence: %1\n")
                .arg(source.licence.isEmpty() ? QStringLiteral("as the source table's, which does not name it")
                                              : source.licence);
    if (!source.frequencies.isEmpty())
        text += QStringLiteral("# Ranked by the frequencies of: %1\n").arg(source.frequencies);
    for (const ChosenEntry &entry : entries)
        text += entry.text + QLatin1Char('\t') + entry.codes.join(QLatin1Char(' ')) + QLatin1Char('\n');
    return text.toUtf8();
}

QString setNameProblem(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("the set name is empty");
    if (name.startsWith(QLatin1Char('.')))
        return QStringLiteral("a set name starting with a dot is hidden and Kerudo would not list it");
    if (const QString character = unusableCharacterProblem(name); !character.isEmpty())
        return QStringLiteral("a set name cannot hold %1").arg(character);
    // Kerudo makes these itself and never reads sets of their names.
    if (ProgramSets::isMadeByProgram(name))
        return QStringLiteral("\"%1\" is the name of one of Kerudo's own lists").arg(name);
    return {};
}

QString libraryNameProblem(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("\"%1\" is no library name").arg(name);
    if (name.startsWith(QLatin1Char('.')))
        return QStringLiteral("a library name starting with a dot is hidden and Kerudo would not list it");
    if (const QString character = unusableCharacterProblem(name); !character.isEmpty())
        return QStringLiteral("a library name cannot hold %1").arg(character);
    return {};
}

bool writeSetFile(const QString &path, const QByteArray &text, QString *error)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot make the folder %1").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

} // namespace CharacterSets
