#include "practice/radicallibrary.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace {

const QStringList kPicturePatterns{QStringLiteral("*.jpg"), QStringLiteral("*.png"), QStringLiteral("*.gif"),
                                   QStringLiteral("*.bmp")};

// The stored name lists separate entries with "|", so a name holding one
// could never be stored faithfully.
constexpr QChar kSeparator = QLatin1Char('|');

} // namespace

RadicalLibrary::RadicalLibrary(QString root)
    : libraryRoot(std::move(root))
{
}

QString RadicalLibrary::defaultRoot()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/字根");
}

bool RadicalLibrary::isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

void RadicalLibrary::sortIgnoringCase(QStringList &names)
{
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int folded = QString::compare(a.toLower(), b.toLower(), Qt::CaseSensitive);
        return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
}

QStringList RadicalLibrary::setNames() const
{
    QStringList names =
        QDir(libraryRoot).entryList({QStringLiteral("*")}, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    sortIgnoringCase(names);
    names << wrongCollection << savedProgress;
    return names;
}

QString RadicalLibrary::folderOf(const QString &setName) const
{
    const QString folder = setName == wrongCollection ? allRadicals : setName;
    if (!isPlainName(folder))
        return {};
    return libraryRoot + QLatin1Char('/') + folder;
}

QStringList RadicalLibrary::itemsOf(const QString &setName) const
{
    const QString folder = folderOf(setName);
    if (folder.isEmpty())
        return {};
    QStringList items = QDir(folder).entryList(kPicturePatterns, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](const QString &item) { return item.contains(kSeparator); }),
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

QString RadicalLibrary::codeOf(const QString &item)
{
    return item.left(1);
}
