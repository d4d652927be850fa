#include "library/librarycatalogue.h"

#include "settings/settings.h"
#include "library/radicallibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <utility>

namespace {

// The sub-folders of folder whose names can stand for a library.
QStringList libraryFolders(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString &name) { return !LibraryCatalogue::isUsableName(name); }),
                names.end());
    return names;
}

} // namespace

LibraryCatalogue::LibraryCatalogue(QString bundled, QString own, QString legacy)
    : bundledFolder(std::move(bundled))
    , ownFolder(std::move(own))
    , legacyRoot(std::move(legacy))
{
}

LibraryCatalogue LibraryCatalogue::installed()
{
    const QString besideProgram = QCoreApplication::applicationDirPath();
    return LibraryCatalogue(besideProgram + QLatin1Char('/') + librariesFolder,
                            QDir::currentPath() + QLatin1Char('/') + librariesFolder, RadicalLibrary::defaultRoot());
}

LibraryCatalogue LibraryCatalogue::single(const QString &root)
{
    return LibraryCatalogue(QString(), QString(), root);
}

bool LibraryCatalogue::isUsableName(const QString &name)
{
    return RadicalLibrary::isPlainName(name) && !name.contains(QLatin1Char('|'));
}

QVector<LibraryCatalogue::Library> LibraryCatalogue::libraries() const
{
    // Later insertions replace earlier ones of the same name.
    QMap<QString, Library> byName;
    if (QFileInfo(legacyRoot).isDir())
        byName.insert(legacyName, {legacyName, legacyRoot, false});
    for (const QString &name : libraryFolders(bundledFolder))
        byName.insert(name, {name, bundledFolder + QLatin1Char('/') + name, false});
    // The working folder may be the program's own folder: then nothing there is the user's.
    const bool ownIsBundled = QFileInfo(ownFolder).canonicalFilePath() == QFileInfo(bundledFolder).canonicalFilePath();
    if (!ownIsBundled) {
        for (const QString &name : libraryFolders(ownFolder))
            byName.insert(name, {name, ownFolder + QLatin1Char('/') + name, true});
    }

    QStringList names = byName.keys();
    RadicalLibrary::sortIgnoringCase(names);
    QVector<Library> sorted;
    sorted.reserve(names.size());
    for (const QString &name : std::as_const(names))
        sorted.append(byName.value(name));
    return sorted;
}

std::optional<LibraryCatalogue::Library> LibraryCatalogue::find(const QString &name) const
{
    for (const Library &library : libraries()) {
        if (library.name == name)
            return library;
    }
    return std::nullopt;
}

QString LibraryCatalogue::resolve(const QString &remembered) const
{
    const QVector<Library> all = libraries();
    auto exists = [&all](const QString &name) {
        return std::any_of(all.cbegin(), all.cend(), [&name](const Library &library) { return library.name == name; });
    };
    if (remembered.isEmpty()) {
        if (exists(legacyName))
            return legacyName;
        if (exists(legacySuccessor))
            return legacySuccessor;
    } else if (exists(remembered)) {
        return remembered;
    }
    if (exists(Settings::defaultLibrary))
        return Settings::defaultLibrary;
    return all.isEmpty() ? QString() : all.first().name;
}
