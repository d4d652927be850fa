#include "charactersets/setfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace CharacterSets {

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
