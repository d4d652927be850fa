#pragma once

#include <QString>
#include <QStringList>

// The folder "字根" beside the executable: each entry is a practice set, each
// picture in a set is one radical whose file name starts with its code.
class RadicalLibrary final
{
public:
    static inline const QString allRadicals = QStringLiteral("全部字根");

    explicit RadicalLibrary(QString root);

    // Beside the running executable.
    static QString defaultRoot();

    const QString &root() const { return libraryRoot; }

    // The set chooser's entries: the library root's entries sorted ignoring
    // case, then the weak radicals, the collection and the saved progress.
    QStringList setNames() const;

    // Where a set's pictures are: the weak radicals' and the collection's
    // come from the all-radicals set. Empty for a name that would leave the
    // library root.
    QString folderOf(const QString &setName) const;

    // The pictures of a set, sorted ignoring case.
    QStringList itemsOf(const QString &setName) const;

    // The file a picture is read from; empty when the name would leave its folder.
    static QString picturePath(const QString &folder, const QString &item);

    // Lower-cases both names and compares code unit by code unit, with no
    // locale collation; names equal that way keep a fixed order.
    static void sortIgnoringCase(QStringList &names);

    static bool isPlainName(const QString &name);

private:
    QString libraryRoot;
};
