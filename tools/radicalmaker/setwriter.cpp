#include "radicalmaker/setwriter.h"

#include "library/radicallibrary.h"
#include "radicalmaker/filenamerules.h"
#include "library/programsets.h"

#include <QDir>
#include <QImageWriter>

namespace RadicalMaker {

namespace {

    // The kinds of picture Kerudo lists in a set.
    const QStringList kPicturePatterns{
        QStringLiteral("*.jpg"), QStringLiteral("*.png"), QStringLiteral("*.gif"), QStringLiteral("*.bmp")};

    bool removeEarlierPictures(QDir &folder, QString *error)
    {
        const QStringList pictures = folder.entryList(kPicturePatterns, QDir::Files);
        for (const QString &picture : pictures) {
            if (!folder.remove(picture)) {
                *error = QStringLiteral("cannot remove the earlier picture %1").arg(folder.filePath(picture));
                return false;
            }
        }
        return true;
    }

} // namespace

QString SetWriter::setNameProblem(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("the set name is empty");
    if (name.startsWith(QLatin1Char('.')))
        return QStringLiteral("a set name starting with a dot is hidden and Kerudo would not list it");
    if (const QChar c = unusableCharacterIn(name); !c.isNull())
        return QStringLiteral("a set name cannot hold %1").arg(describeCharacter(c));
    // Kerudo makes these itself and never reads folders of their names.
    if (ProgramSets::isMadeByProgram(name))
        return QStringLiteral("\"%1\" is the name of one of Kerudo's own lists").arg(name);
    return {};
}

QString SetWriter::libraryNameProblem(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("the library name is empty");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("\"%1\" is no library of its own but a folder above or at the libraries").arg(name);
    if (name.startsWith(QLatin1Char('.')))
        return QStringLiteral("a library name starting with a dot is hidden and Kerudo would not list it");
    if (const QChar c = unusableCharacterIn(name); !c.isNull())
        return QStringLiteral("a library name cannot hold %1").arg(describeCharacter(c));
    return {};
}

bool SetWriter::write(const QString &setFolder, const QVector<RenderedRadical> &radicals, Mode mode, QString *error)
{
    QDir folder(setFolder);
    if (!folder.mkpath(QStringLiteral("."))) {
        *error = QStringLiteral("cannot create the folder %1").arg(setFolder);
        return false;
    }
    if (mode == Mode::Replace && !removeEarlierPictures(folder, error))
        return false;

    for (const RenderedRadical &radical : radicals) {
        const QString path = folder.filePath(radical.fileName);
        QImageWriter writer(path, "png");
        if (!writer.write(radical.picture)) {
            *error = QStringLiteral("cannot write %1: %2").arg(path, writer.errorString());
            return false;
        }
    }
    return true;
}

} // namespace RadicalMaker
