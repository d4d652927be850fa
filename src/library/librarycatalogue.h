#pragma once

#include <QString>
#include <QVector>

#include <optional>

// The radical libraries a user can choose from: the bundled ones in
// "字根库" beside the executable, the user's own in "字根库" in the folder the
// program runs in (a user library of the same name wins), and the single
// library "字根" beside the executable that earlier releases read.
class LibraryCatalogue final
{
public:
    struct Library
    {
        QString name;
        QString root; // the folder whose entries are the library's sets
        bool own = false; // one of the user's own libraries

        bool operator==(const Library &other) const
        {
            return name == other.name && root == other.root && own == other.own;
        }
    };

    static inline const QString librariesFolder = QStringLiteral("字根库");
    // The name the single library of earlier releases is listed under.
    static inline const QString legacyName = QStringLiteral("字根");
    // Earlier releases shipped the Cangjie sample as that single library; a
    // settings file they wrote continues in its successor.
    static inline const QString legacySuccessor = QStringLiteral("仓颉");

    LibraryCatalogue(QString bundledFolder, QString ownFolder, QString legacyRoot);

    // The folders of an installed program: beside the executable, and in the
    // working directory.
    static LibraryCatalogue installed();

    // A catalogue of exactly one library, named after its root folder.
    static LibraryCatalogue single(const QString &root);

    // Made by single(): that one library is in force, whatever a settings
    // file names.
    bool isSingle() const { return bundledFolder.isEmpty() && ownFolder.isEmpty(); }

    // Sorted by name ignoring case, each name once.
    QVector<Library> libraries() const;

    std::optional<Library> find(const QString &name) const;

    // The library a remembered name stands for: a settings file without one
    // continues in the library earlier releases read; a name that no longer
    // exists gives the bundled default. Empty when there is no library at all.
    QString resolve(const QString &remembered) const;

    // A name that can stand for a folder of its own, and in a stored list.
    static bool isUsableName(const QString &name);

private:
    QString bundledFolder;
    QString ownFolder;
    QString legacyRoot;
};
