#pragma once

#include <QImage>
#include <QString>
#include <QVector>

namespace RadicalMaker {

struct RenderedRadical
{
    QString fileName;
    QImage picture;
};

// Writes the pictures of one practice set into its folder of a radical
// library.
class SetWriter final
{
public:
    enum class Mode {
        // Pictures already in the folder stay unless a new one has their name.
        Add,
        // The folder's earlier pictures go first, so it holds exactly the new set.
        Replace,
    };

    // Creates the folder when needed. Returns false with a message on the
    // first file that cannot be written.
    static bool write(const QString &setFolder, const QVector<RenderedRadical> &radicals, Mode mode, QString *error);
};

} // namespace RadicalMaker
