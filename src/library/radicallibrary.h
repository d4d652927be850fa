#pragma once

#include "library/characterset.h"
#include "library/librarysplits.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

// A library folder: each entry is a practice set. A folder of pictures holds
// radicals, each picture's file name starting with its code; a file
// "<set>.txt" holds characters and words with their codes (CharacterSet).
// The file 拆分.splits beside them is the library's split table, 课程.course its
// course and 口诀.verses the verses of its keys: none of them is a set.
class RadicalLibrary final
{
public:
    static inline const QString allRadicals = QStringLiteral("全部字根");

    explicit RadicalLibrary(QString root);

    // Beside the running executable.
    static QString defaultRoot();

    const QString &root() const { return libraryRoot; }

    // The set chooser's entries: the library root's entries in natural order
    // (sortNaturally; a character set by its name without ".txt"; a folder of the same
    // name wins), then the sets the program makes itself, then the texts
    // ("<name>.text" files, listed by their file names, in natural order).
    QStringList setNames() const;

    // A set read from "<set>.txt" rather than a folder of pictures.
    bool isCharacterSet(const QString &setName) const;
    // A text to type: a file "<name>.text" in the library root (TextFile).
    // Its set name is the file's name, which never leaves the root.
    bool isText(const QString &setName) const;
    // Empty when setName is no text of this library.
    QString textPath(const QString &setName) const;
    // Reads a character set's file anew, for the user may have edited it,
    // and keeps it for entryOf().
    const CharacterSet &readCharacterSet(const QString &setName) const;
    // The line an entry's item stands for, from the set as last read; null
    // when the set or the entry is gone.
    const CharacterSet::Entry *entryOf(const QString &item) const;
    // The codes that type item: a radical's key, or an entry's codes, the
    // one the hint shows first. Empty when nothing types it.
    QStringList codesOf(const QString &item) const;

    // Where a set's pictures are: the weak radicals' and the collection's
    // come from the all-radicals set. Empty for a name that would leave the
    // library root.
    QString folderOf(const QString &setName) const;

    // The pictures of a set, sorted ignoring case; or a character set's
    // entries as items (ItemName::entryItem), in the order of its file.
    QStringList itemsOf(const QString &setName) const;

    // The file a picture is read from; empty when the name would leave its folder.
    static QString picturePath(const QString &folder, const QString &item);

    // Lower-cases both names and compares code unit by code unit, with no
    // locale collation; names equal that way keep a fixed order.
    static void sortIgnoringCase(QStringList &names);

    // Ignoring case as sortIgnoringCase does, and reading runs of digits as
    // numbers: 常用字500 before 常用字1500 before 常用字3500.
    static void sortNaturally(QStringList &names);

    static bool isPlainName(const QString &name);

    // The library's split table, read on first use; copies share it.
    const LibrarySplits &splits() const { return *splitTable; }

private:
    QString characterSetPath(const QString &setName) const;

    QString libraryRoot;
    // Character sets as last read, by name; copies of a library share them.
    std::shared_ptr<QHash<QString, CharacterSet>> characterSets = std::make_shared<QHash<QString, CharacterSet>>();
    std::shared_ptr<LibrarySplits> splitTable;
};
