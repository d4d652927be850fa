#include "library/radicallibrary.h"

#include "library/coursefile.h"
#include "library/foldernames.h"
#include "library/itemname.h"
#include "library/programsets.h"
#include "library/textfile.h"
#include "library/versefile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// What the patterns *.jpg, *.png, *.gif and *.bmp match, ignoring case.
bool isPictureName(const QString &name)
{
    static const QString suffixes[] = {QStringLiteral(".jpg"), QStringLiteral(".png"), QStringLiteral(".gif"),
                                       QStringLiteral(".bmp")};
    return std::any_of(std::begin(suffixes), std::end(suffixes),
                       [&name](const QString &suffix) { return name.endsWith(suffix, Qt::CaseInsensitive); });
}

// The stored name lists separate entries with "|", so a name holding one
// could never be stored faithfully.
constexpr QChar kSeparator = QLatin1Char('|');

// Compares runs of digits by their value, so that 常用字500 comes before
// 常用字1500; the rest as sortIgnoringCase does.
int compareNaturally(const QString &a, const QString &b)
{
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            const int startA = i;
            const int startB = j;
            while (i < a.size() && a.at(i).isDigit())
                ++i;
            while (j < b.size() && b.at(j).isDigit())
                ++j;
            const QString digitsA = a.mid(startA, i - startA);
            const QString digitsB = b.mid(startB, j - startB);
            const qulonglong valueA = digitsA.toULongLong();
            const qulonglong valueB = digitsB.toULongLong();
            if (valueA != valueB)
                return valueA < valueB ? -1 : 1;
            if (digitsA.size() != digitsB.size())
                return digitsA.size() < digitsB.size() ? -1 : 1;
            continue;
        }
        const QChar lowerA = a.at(i).toLower();
        const QChar lowerB = b.at(j).toLower();
        if (lowerA != lowerB)
            return lowerA < lowerB ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    return QString::compare(a, b, Qt::CaseSensitive);
}

// The library's course and verses are files beside its sets, never sets.
bool isLibraryFile(const QString &entry)
{
    return entry == CourseFile::fileName || entry == VerseFile::fileName;
}

} // namespace

void RadicalLibrary::sortNaturally(QStringList &names)
{
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return compareNaturally(a, b) < 0; });
}

RadicalLibrary::RadicalLibrary(QString root)
    : libraryRoot(std::move(root))
    , splitTable(std::make_shared<LibrarySplits>(libraryRoot))
{
}

QString RadicalLibrary::defaultRoot()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/字根");
}

bool RadicalLibrary::isPlainName(const QString &name)
{
    // The C layer ends a name at a NUL, so "..\0x" would name the parent.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar::Null);
}

void RadicalLibrary::sortIgnoringCase(QStringList &names)
{
    // Each name is lower-cased once rather than at every comparison.
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(std::size_t(names.size()));
    for (QString &name : names)
        keyed.emplace_back(name.toLower(), std::move(name));
    std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        const int folded = QString::compare(a.first, b.first, Qt::CaseSensitive);
        return folded != 0 ? folded < 0 : QString::compare(a.second, b.second, Qt::CaseSensitive) < 0;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        names[int(i)] = std::move(keyed[i].second);
}

QStringList RadicalLibrary::setNames() const
{
    const QStringList entries = FolderNames::of(libraryRoot);
    QStringList names;
    names.reserve(entries.size());
    QStringList texts;
    bool characterSets = false;
    for (const QString &entry : entries) {
        if (entry.endsWith(LibrarySplits::suffix) || isLibraryFile(entry))
            continue;
        if (isText(entry)) {
            texts.append(entry);
            continue;
        }
        if (!entry.endsWith(CharacterSet::suffix)) {
            names.append(entry);
            continue;
        }
        const QString set = entry.chopped(CharacterSet::suffix.size());
        // A folder of the same name wins, and is listed by itself.
        if (!set.isEmpty() && !entries.contains(set) && !ProgramSets::isMadeByProgram(set)) {
            names.append(set);
            characterSets = true;
        }
    }
    sortNaturally(names);
    names.prepend(ProgramSets::review);
    names << ProgramSets::all(characterSets);
    sortNaturally(texts);
    return names + texts;
}

QString RadicalLibrary::characterSetPath(const QString &setName) const
{
    if (libraryRoot.isEmpty() || !isPlainName(setName))
        return {};
    return libraryRoot + QLatin1Char('/') + setName + CharacterSet::suffix;
}

bool RadicalLibrary::isCharacterSet(const QString &setName) const
{
    const QString path = characterSetPath(setName);
    return !path.isEmpty() && !ProgramSets::isMadeByProgram(setName) && !isLibraryFile(setName + CharacterSet::suffix)
        && QFileInfo(path).isFile()
        && !QFileInfo(libraryRoot + QLatin1Char('/') + setName).isDir();
}

bool RadicalLibrary::isText(const QString &setName) const
{
    return !libraryRoot.isEmpty() && isPlainName(setName) && !TextFile::nameOf(setName).isEmpty()
        && QFileInfo(libraryRoot + QLatin1Char('/') + setName).isFile();
}

QString RadicalLibrary::textPath(const QString &setName) const
{
    return isText(setName) ? libraryRoot + QLatin1Char('/') + setName : QString();
}

const CharacterSet &RadicalLibrary::readCharacterSet(const QString &setName) const
{
    CharacterSet &set = (*characterSets)[setName];
    set = isCharacterSet(setName) ? CharacterSet::read(characterSetPath(setName)) : CharacterSet();
    return set;
}

const CharacterSet::Entry *RadicalLibrary::entryOf(const QString &item) const
{
    const QString setName = ItemName::setOfEntry(item);
    if (setName.isEmpty())
        return nullptr;
    const auto known = characterSets->constFind(setName);
    const CharacterSet &set = known != characterSets->cend() ? *known : readCharacterSet(setName);
    return set.find(ItemName::radicalOf(item));
}

QStringList RadicalLibrary::codesOf(const QString &item) const
{
    if (!ItemName::isEntry(item)) {
        const QString key = ItemName::codeOf(item);
        return key.isEmpty() ? QStringList() : QStringList{key};
    }
    const CharacterSet::Entry *entry = entryOf(item);
    return entry ? entry->codes : QStringList();
}

QString RadicalLibrary::folderOf(const QString &setName) const
{
    const QString folder = setName == ProgramSets::wrongCollection || setName == ProgramSets::weakRadicals
                                   || setName == ProgramSets::review
                               ? allRadicals : setName;
    if (!isPlainName(folder))
        return {};
    return libraryRoot + QLatin1Char('/') + folder;
}

QStringList RadicalLibrary::itemsOf(const QString &setName) const
{
    if (isCharacterSet(setName)) {
        QStringList items;
        const CharacterSet &set = readCharacterSet(setName);
        items.reserve(set.entries().size());
        for (const CharacterSet::Entry &entry : set.entries())
            items.append(ItemName::entryItem(setName, entry.text));
        return items;
    }
    const QString folder = folderOf(setName);
    if (folder.isEmpty())
        return {};
    // Matched by suffix and sorted here: QDir's wildcards and its sort cost
    // more than all the rest of loading a big set.
    QStringList items = FolderNames::of(folder);
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](const QString &item) {
                                   return !isPictureName(item) || item.contains(kSeparator)
                                       || ItemName::isTwiceSize(item);
                               }),
                items.end());
    sortIgnoringCase(items);
    return items;
}

QString RadicalLibrary::picturePath(const QString &folder, const QString &item)
{
    if (folder.isEmpty() || !isPlainName(item))
        return {};
    return folder + QLatin1Char('/') + item;
}


