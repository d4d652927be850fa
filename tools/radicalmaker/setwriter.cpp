#include "radicalmaker/setwriter.h"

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
